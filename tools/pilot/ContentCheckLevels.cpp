/*
 * Walks from the chapter table to the stage table of each chapter and reports stages that could
 * not be played through. Stage rows are checked twice: first cell by cell through kStages, then as
 * a whole in checkStage, which asks the loaded configs for the lane, the first waves, the waves
 * that actions start and a way to end. For the lane it also has the layouts of the layer set
 * measured, once for each set. Configs and layout loaders come from shared managers, which must be
 * filled before checkLevels runs.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Sprite.h"
#include "game/config/ConfigManager.h"
#include "game/config/FoundationConfig.h"
#include "game/config/GameEndConditionConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/LevelTriggerConfig.h"
#include "game/config/RoadSceneLayersConfig.h"
#include "game/config/TableFiles.h"
#include "game/config/TableRow.h"
#include "game/config/TeamType.h"
#include "game/shell/UIManager.h"
#include "pilot/ContentCheck.h"
#include "pilot/Navigation.h"

namespace lanehold {
namespace {

using Link = ContentCheck::Link;

/// The widest view: a shorter lane shows its end.
constexpr int kWidestView = 1280;
/// How far past its ends the lane may show when it is pulled: a tenth of each pull shows, and quick pulls add up.
constexpr float kFarthestPull = kWidestView;

// What a single cell can prove wrong; whatever takes several cells or the loaded configs is left
// to checkStage. An end condition, for instance, can be a known one and still give its stage no
// way to end.
const ContentCheck::Column kStages[] = {{"name", Link::Text},
                                        {"layersName", Link::LayerSet},
                                        {"backGroundMusicName", Link::File},
                                        {"endConditionIdx", Link::EndCondition},
                                        {"starCondition.first", Link::Star},
                                        {"starCondition.second", Link::Star},
                                        {"starCondition.third", Link::Star},
                                        {"enemyProductCfg", Link::WaveFile},
                                        {"cardCfg", Link::CardFile},
                                        {"foundationIdx", Link::Spot, true},
                                        {"resourceDropOutCfg", Link::DropFile},
                                        {"normalDropOutCfg", Link::CollectionFile},
                                        {"talkCfg", Link::TalkFile, true},
                                        {"winTalk", Link::TalkFile},
                                        {"loseTalk", Link::TalkFile},
                                        {"monstersFilter", Link::UnitType, true},
                                        {"battleResSpeedScale", Link::Filled}};

}  // namespace

void ContentCheck::checkLevels() {
    const CSVTable chapters = openTable("level/levelInfo.csv");
    forEachRow(chapters, [&](const TableRow& chapter) {
        const std::string& path = chapter.text("path");
        // The return leaves the lambda, not the method: a chapter without a file is passed over
        // and the next row is still checked.
        if (path.empty() || !files::exists(path)) return;
        checkTable(path, kStages, CSVTable::kFirstDataRow, "smallLevel");
        const CSVTable stages = openTable(path);
        forEachRow(stages, [&](const TableRow& stage) {
            // The chapter's number comes from its row, so row 2 is chapter 1, and a skipped
            // chapter still uses up its number. checkStage looks up the stage's actions by it.
            if (stage.has("smallLevel")) checkStage(path, chapter.number() - 1, stages, stage.number());
        });
    });
}

// No check stops the ones after it, so one stage can give several reports, all at its own line of
// the chapter's file.
void ContentCheck::checkStage(const std::string& chapter, int bigLevel, const CSVTable& table, int row) {
    const ConfigManager& config = *ConfigManager::shared();
    const TableRow stage(table, row);
    const int line = lineOf(row);

    if (const RoadSceneLayersConfig* layers = config.getRoadSceneLayersConfig(stage.text("layersName"))) {
        // Exactly one layer must be the road: a set with none and a set with two are both
        // reported.
        const auto roads =
            std::count_if(layers->layers.begin(), layers->layers.end(), [](const auto& layer) { return layer.bRoad; });
        if (roads != 1) report(chapter, line, "the layer set " + stage.text("layersName") + " has no single road");
        for (const auto& layer : layers->layers) {
            if (layer.bRoad && layer.width <= kWidestView)
                report(chapter, line, "the lane of " + stage.text("layersName") + " is not wider than 1280");
        }
        // Called only where the set is known to exist, because checkSceneryReach uses its config
        // without a null test.
        checkSceneryReach(chapter, line, stage.text("layersName"));
    } else {
        report(chapter, line, "the stage has no lane");
    }

    const LevelConfig* waves = config.getLevelConfig(stage.text("enemyProductCfg"));
    const LevelConfig* cards = config.getCardConfig(stage.text("cardCfg"));
    // A wave file that was not loaded and one that lacks wave 1 give the same report. The card
    // file is optional and is held to this only when its cell is filled.
    if (!waves || !waves->getWave(1)) report(chapter, line, "the stage has no first wave");
    if (stage.has("cardCfg") && (!cards || !cards->getWave(1)))
        report(chapter, line, "the card belt has no first wave");

    if (waves) {
        const LevelActionConfig* actions =
            config.getLevelActionConfig(bigLevel, stage.integer("smallLevel"), stage.integer("difficulty"));
        // A stage without actions gets an empty list. Both arms of the conditional yield a value,
        // so the loop runs over a temporary copy that the range-for keeps alive.
        for (const auto& action : actions ? actions->items : decltype(actions->items){}) {
            if (!waves->getWave(action->wave))
                report(chapter, line,
                       "an action of level/action.csv starts wave " + std::to_string(action->wave) + ", which " +
                           stage.text("enemyProductCfg") + " lacks");
        }
    }

    std::vector<FoundationItem> spots;
    config.getFoundationData(CSVReader::splitString(stage.text("foundationIdx"), ";"), spots);
    const bool hasEnemyCamp = std::any_of(spots.begin(), spots.end(), [](const FoundationItem& spot) {
        return spot.bStronghold && spot.team == TT_Enemy;
    });
    const GameEndCondition* end = config.getGameEndCondition(stage.text("endConditionIdx"));
    const bool isTimed = end && end->remainTime > 0;
    const bool hasGoal = end && end->beCountEnd && (end->ourCountType != GCT_None || end->enemyCountType != GCT_None);
    // One way to end is enough. With no enemy stronghold, a remainTime of 0 and an ourCountType
    // set without beCountEnd, all three are false and the stage is reported.
    if (!hasEnemyCamp && !isTimed && !hasGoal) report(chapter, line, "the stage has no way to end");
    // Separate from the check above, which passes when a stronghold or the clock ends the stage
    // although this goal never does.
    if (end && end->ourCountType != GCT_None && !end->beCountEnd)
        report(chapter, line, "the goal of " + stage.text("endConditionIdx") + " lacks beCountEnd and never ends it");
}

/// A layer moves with the lane, at most as fast, so what it draws must reach as far past its ends as the lane may show.
void ContentCheck::checkSceneryReach(const std::string& chapter, int line, const std::string& setName) {
    // The name is noted before anything is measured, so a set shared by many stages is reported
    // only at the line of the first one.
    if (!checkedLayerSets_.insert(setName).second) return;
    for (const auto& layer : ConfigManager::shared()->getRoadSceneLayersConfig(setName)->layers) {
        const ObjRef<Node> root = LayoutReader(UIManager::shared()->loaders()).read(layer.ccbi);
        if (!root) continue;
        // Both ends start at 0, so a layer without a visible sprite measures 0 to 0 and is
        // reported.
        float left = 0;
        float right = 0;
        // The visitor only measures. It answers false for every node so that none counts as found
        // and ends the walk early.
        findNode(
            [&](Node& node) {
                if (dynamic_cast<Sprite*>(&node) && node.isVisible()) {
                    const Rect box = boxOf(node);
                    left = std::min(left, box.minX());
                    right = std::max(right, box.maxX());
                }
                return false;
            },
            root);
        // A layer 2000 wide must draw from -1280 or less to 3280 or more.
        if (left > -kFarthestPull || right < static_cast<float>(layer.width) + kFarthestPull)
            report(chapter, line,
                   formatText("%s draws from %.0f to %.0f: pulled past an end, the lane shows what lies %.0f beyond",
                              layer.ccbi.c_str(), left, right, kFarthestPull));
    }
}

}  // namespace lanehold
