/*
 * Loads the tables that govern unlocking, stars, game end, triggers, actions, preset monsters,
 * scene layers and foundations, and looks up their records. Some tables sit in one object that
 * getters test for null; others are spread into maps keyed by name or by level. Actions and preset
 * monsters are found through levelKey, which joins chapter, small level and difficulty into one
 * key, so loading and lookup have to build that key alike.
 */
#include "game/config/ConfigManager.h"
#include "game/config/FoundationConfig.h"
#include "game/config/GameEndConditionConfig.h"
#include "game/config/LevelTriggerConfig.h"
#include "game/config/Lookup.h"
#include "game/config/PresetMonsterConfig.h"
#include "game/config/RoadSceneLayersConfig.h"
#include "game/config/StarEvaluationConfig.h"
#include "game/config/StrongPointConfig.h"
#include "game/config/TableFiles.h"
#include "game/config/UnlockConfig.h"

namespace lanehold {

void ConfigManager::loadUnlockConfig() {
    loadTable(unlockConditions_, "unlock/unlockCondition.csv");
}

void ConfigManager::loadStarEvaluationConfig() {
    loadTable(starConditions_, "starEvaluation/starEvaluationCondition.csv");
}

void ConfigManager::loadStarEvaluationProductConfig() {
    loadTable(starRewards_, "starEvaluation/StarEvaluationProduct.csv");
}

void ConfigManager::loadGameEndConditionConfig() {
    loadTable(endConditions_, "level/gameEndConditionConfig.csv");
}

void ConfigManager::loadFoundationConfig() {
    loadTable(foundations_, "level/foundation.csv");
}

void ConfigManager::loadStrongPointConfig() {
    loadTable(strongPoints_, "level/strongPoint.csv");
    std::vector<std::string> avatars;
    // The strong point table names the avatar files it needs, so it has to be loaded before they
    // can be collected and loaded in turn.
    strongPoints_->getAllAvatarName(avatars);
    for (const std::string& path : avatars) loadNpcAvatarConfig(path);
}

void ConfigManager::loadRoadSceneLayersConfig(const std::string& path) {
    // The namespace is spelled out because the member function of the same name hides the free
    // function inside this class.
    lanehold::loadRoadSceneLayersConfig(openTable(path), CSVTable::kFirstDataRow, sceneLayers_);
}

void ConfigManager::loadAllLevelTrigger(const std::string& path) {
    // Set separately from CSVTable::kFirstDataRow, so changing that constant does not move the
    // start of the triggers.
    constexpr int kFirstTriggerRow = 3;
    loadNamedRows(triggers_, openTable(path), loadLevelTriggerConfig, kFirstTriggerRow);
}

void ConfigManager::loadAllLevelAction(const std::string& path) {
    const CSVTable table = openTable(path);
    LevelActionConfig* run = nullptr;
    for (int row = CSVTable::kFirstDataRow; row < table.getRows(); ++row) {
        LevelActionItemConfig* action = loadLevelActionItemConfig(table, row);
        ObjRef<LevelActionConfig>& actions =
            levelActions_[levelKey(action->bigLevel, action->smallLevel, action->difficulty)];
        // A level's rows stand together: a later run of them replaces the earlier one.
        if (!run || actions.get() != run) actions = run = LevelActionConfig::create();
        run->items.emplace_back(action);
    }
}

void ConfigManager::loadAllPresetConfig(const std::string& path) {
    // Each group is stored under the key handed to the callback, and a repeated key replaces the
    // earlier group. The key must equal levelKey for the same level, or getPresetConfig will not
    // find it.
    loadAllPresetMonsterConfig(openTable(path),
                               [this](int key, PresetMonsterConfig* units) { presetMonsters_[key] = units; });
}

const UnlockCondition* ConfigManager::getUnlockCondition(const std::string& id) const {
    return unlockConditions_ ? unlockConditions_->getCondition(id) : nullptr;
}

void ConfigManager::getUnlockConditionDescription(const std::string& id, std::string& description) const {
    // With an unknown id or no table, description keeps its old content, so callers should set a
    // default first. The star description below behaves the same way.
    if (const UnlockCondition* condition = getUnlockCondition(id)) description = condition->description;
}

const StarEvaluationCondition* ConfigManager::getStarEvaluationCondition(const std::string& id) const {
    return starConditions_ ? starConditions_->getCondition(id) : nullptr;
}

void ConfigManager::getStarEvaluationDescription(const std::string& id, std::string& description) const {
    if (const StarEvaluationCondition* condition = getStarEvaluationCondition(id)) description = condition->description;
}

bool ConfigManager::isGetStar(const std::string& id, int value) const {
    return starConditions_ && starConditions_->isGetStar(id, value);
}

int ConfigManager::getStarGoalNum(const std::string& id) const {
    return starConditions_ ? starConditions_->getGoalNum(id) : 0;
}

float ConfigManager::getStarProductScale(int stars) const {
    // Without the reward table the scale is 0, not 1, so a reward multiplied by it comes to
    // nothing.
    return starRewards_ ? starRewards_->getProductScale(stars) : 0;
}

float ConfigManager::getStarFirstWinScale(int stars) const {
    return starRewards_ ? starRewards_->getFirstWinScale(stars) : 0;
}

const GameEndCondition* ConfigManager::getGameEndCondition(const std::string& idx) const {
    return endConditions_ ? endConditions_->getCondition(idx) : nullptr;
}

const LevelTriggerConfig* ConfigManager::getLevelTriggerConfig(const std::string& name) const {
    return findRecord(triggers_, name);
}

const LevelActionConfig* ConfigManager::getLevelActionConfig(int bigLevel, int smallLevel, int difficulty) const {
    return findRecord(levelActions_, levelKey(bigLevel, smallLevel, difficulty));
}

const PresetMonsterConfig* ConfigManager::getPresetConfig(int bigLevel, int smallLevel, int difficulty) const {
    return findRecord(presetMonsters_, levelKey(bigLevel, smallLevel, difficulty));
}

const RoadSceneLayersConfig* ConfigManager::getRoadSceneLayersConfig(const std::string& layersName) const {
    return findRecord(sceneLayers_, layersName);
}

void ConfigManager::getFoundationData(const std::vector<std::string>& ids, std::vector<FoundationItem>& out) const {
    if (foundations_) foundations_->getFoundationData(ids, out);
}

void ConfigManager::getSkillData(const std::vector<std::string>& names, std::vector<FoundationItem>& out) const {
    // Skills come from the same foundation table and have the same item type, but are picked by
    // name instead of id. Without the table, out is left as it was.
    if (foundations_) foundations_->getSkillData(names, out);
}

}  // namespace lanehold
