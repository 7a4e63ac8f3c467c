/*
 * Turns the answers of a ConfigManager into one text of short lines. The public method runs
 * through effects, bullets and traps, then unit types, then chapters with their stages, then the
 * single tables. The helpers append to one shared stream, so the order of the calls is the order
 * of the text, and some helpers finish a line that their caller began. Failed lookups show as a
 * dash, as -1 or as no line at all, depending on the record. The configuration has to be loaded
 * first, because some results are dereferenced unchecked.
 */
#pragma once

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "game/config/AttachEffect.h"
#include "game/config/BattleResourcesConfig.h"
#include "game/config/BulletConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/DiamondProductConfig.h"
#include "game/config/FoundationConfig.h"
#include "game/config/GameEndConditionConfig.h"
#include "game/config/HitEffectConfig.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/LevelProductConfig.h"
#include "game/config/LevelTriggerConfig.h"
#include "game/config/MonsterConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/NpcAvatarConfig.h"
#include "game/config/PresetMonsterConfig.h"
#include "game/config/PromotionInfoConfig.h"
#include "game/config/RoadSceneLayersConfig.h"
#include "game/config/ShopForeverGoodsConfig.h"
#include "game/config/StarEvaluationConfig.h"
#include "game/config/StrongPointConfig.h"
#include "game/config/TalkConfig.h"
#include "game/config/TrapConfig.h"
#include "game/config/TrapUpgradeCfg.h"
#include "game/config/UnlockConfig.h"
#include "game/core/CSVTable.h"
#include "game/core/SoundConfig.h"

namespace lanehold {

/// What the tables say, as text: every record that a query reaches from the trap list, the unit types, the chapters
/// and the single tables.
class Description {
public:
    // Only a reference is kept, so the manager must outlive this object.
    explicit Description(ConfigManager& config) : config_(config) {}

    // The stream is not cleared, so a second call on the same object would return the first text
    // followed by the second. Use a new object for each description.
    std::string of() {
        describeEffectsAndTraps();
        describeUnits();
        // Chapters count from 1 and the loop ends at the first number without attributes: with
        // chapters 1, 2 and 4 it stops at 3 and does not reach 4.
        for (int bigLevel = 1; config_.getLevelAttributeCfg(bigLevel); ++bigLevel) describeChapter(bigLevel);
        describeSingleTables();
        return out_.str();
    }

private:
    struct TrapVisitor : ForEachFunBase<TrapConfig> {
        explicit TrapVisitor(std::ostream& out) : out(out) {}
        bool operator()(TrapConfig* trap) override {
            // The values from manual.bEnable to buff.bEnable have no spaces between them. A trap
            // with all three switches off, a charge time of 1000 and money 0 gives 00100000.
            out << "trap " << trap->name << ' ' << trap->bEnable << ' ' << trap->trapType << ' ' << trap->health << ' '
                << trap->activeRange.width << ' ' << trap->spriteInfo.file << ' ' << trap->spriteInfo.animates[0] << ' '
                << trap->spriteInfo.scale << ' ' << trap->hitInfo.loopNum << ' '
                << nameOf(trap->hitInfo.bulletConfig.get()) << ' ' << nameOf(trap->attachEffect) << ' '
                << trap->manual.bEnable << trap->barrack.bEnable << trap->undead.chargeTime << trap->goldmine.money
                << trap->buff.bEnable << ' ' << (trap->hitEnemyEffect ? trap->hitEnemyEffect->json : "-") << '\n';
            return true;
        }
        // Refers to the stream of the Description, so the visitor's lines fall in place among the
        // others.
        std::ostream& out;
    };

    struct AvatarVisitor : ForEachFunBase<NpcAvatarConfig> {
        explicit AvatarVisitor(std::ostream& out) : out(out) {}
        bool operator()(NpcAvatarConfig* avatar) override {
            out << "avatar " << avatar->file << ' ' << avatar->scale << ' ' << avatar->speed << ' '
                << avatar->skins.size() << ' ' << avatar->animates[2] << '\n';
            return true;
        }
        std::ostream& out;
    };

    // Works for any record type with a name member. A null record gives a dash, while a record
    // with an empty name gives empty text, so the two stay apart.
    template <class Record>
    static std::string nameOf(const Record* record) {
        return record ? record->name : "-";
    }

    void describeEffectsAndTraps() {
        config_.forEachAttachEffect([&](AttachEffect* effect) {
            out_ << "effect " << effect->name << ' ' << effect->flags << ' ' << effect->duration << ' ' << effect->speed
                 << '\n';
        });
        config_.forEachBulletConfig([&](BulletConfig* bullet) {
            out_ << "bullet " << bullet->name << ' ' << bullet->speed << ' ' << bullet->maxHitNum << ' ' << bullet->json
                 << ' ' << nameOf(bullet->attachEffect) << '\n';
        });
        TrapVisitor traps(out_);
        config_.forEachTrapConfig(&traps);
        // Traps are addressed by position from 0, but their levels count from 1, hence the
        // different loop bounds.
        for (int index = 0; index < config_.getTrapNum(); ++index) {
            const std::string& id = config_.getTrapUpgradeID(index);
            out_ << "kind " << id << ' ' << config_.getTrapMaxLevel(id) << '\n';
            for (int level = 1; level <= config_.getTrapMaxLevel(id); ++level) {
                // The level lies between 1 and the maximum, so the row is dereferenced without a
                // null check.
                const TrapUpgradeAttr& row = *config_.getTrapUpgradeAttr(id, level);
                // The row may name a trap that no table has. getTrapConfig then gives null, and
                // the line shows a dash after the prices.
                out_ << "  " << row.configName << ' ' << row.buyPrice << ' ' << row.upgradePrice << ' '
                     << nameOf(config_.getTrapConfig(index, level)) << ' ';
                // Must come last in the row, because it ends the line.
                describeRequirement(row.requirement);
            }
        }
    }

    // Appends to a line already begun and closes it. An unknown id "x" is written as "x -1 -".
    void describeRequirement(const std::string& id) {
        const UnlockCondition* condition = config_.getUnlockCondition(id);
        out_ << id << ' ' << (condition ? condition->num : -1) << ' ' << (condition ? condition->description : "-")
             << '\n';
    }

    void describeUnits() {
        // The bound includes the count itself, so a type whose index equals the count is reached
        // as well. Indexes without a type are skipped.
        for (int index = 0; index <= config_.getMonsterTypeNum(); ++index) {
            const MonsterIndexConfig* type = config_.getMonsterIndexConfig(index);
            if (!type) continue;
            out_ << "type " << index << ' ' << type->typeName << ' ' << config_.getMonsterMaxLevel(type->typeName);
            for (int level = 1; level <= config_.getMonsterMaxLevel(type->typeName); ++level) {
                out_ << ' ' << config_.getMonsterLevelExp(type->typeName, level);
            }
            out_ << '\n';
            // Upgrade rows count from 0, unlike the experience levels above, and the loop ends at
            // the first null row.
            for (int level = 0;
                 const MonsterUpgradeConfig* row = config_.getMonsterUpgradeConfig(type->typeName, level); ++level) {
                out_ << "  " << row->name << ' ' << row->price << ' ' << row->time << ' ' << row->buildNumOnce << ' ';
                // This ends the upgrade line, so the unit that follows starts on a line of its
                // own.
                describeRequirement(row->requirement);
                describeUnit(row->name);
            }
        }
        AvatarVisitor avatars(out_);
        config_.forEachNpcAvatar(&avatars);
    }

    // Writes nothing when the name has no unit. A unit named by several upgrade rows is described
    // once for each of them.
    void describeUnit(const std::string& name) {
        const MonsterConfig* unit = config_.getMonsterConfig(name);
        if (!unit) return;
        // Skill slots can be null in between, so the filled ones are counted: a null between two
        // skills still gives 2.
        out_ << "  unit " << unit->typeName << ' ' << unit->health << ' ' << unit->minAttack << ' ' << unit->maxAttack
             << ' ' << unit->career << ' ' << unit->avatar << ' ' << unit->attackMoveEnd << ' '
             << std::ranges::count_if(unit->skills, [](const auto& skill) { return skill.get() != nullptr; }) << ' '
             << nameOf(unit->bullet) << ' ' << (unit->hitEnemyEffectSmall ? unit->hitEnemyEffectSmall->hitAnim : "-")
             << '\n';
    }

    void describeChapter(int bigLevel) {
        // The getter leaves the string untouched when it finds no title, in which case the line
        // shows an empty one.
        std::string title;
        config_.getBigLevelTitle(bigLevel, title);
        out_ << "chapter " << bigLevel << ' ' << title << ' ' << config_.getSmallLevelNum(bigLevel) << '\n';
        // The pointer is not null here, since the chapter loop has just tested it. One small level
        // can have several rows, and each gets its own stage line.
        for (const auto& [smallLevel, rows] : config_.getLevelAttributeCfg(bigLevel)->getCfg()) {
            for (const LevelAttributeItem& row : rows) {
                out_ << "stage " << smallLevel << ' ' << row.difficulty << ' ' << row.levelId << ' ' << row.name << ' '
                     << row.initialBattleResources << ' ' << row.leftBornPoint << ' ' << row.rightBornPoint << ' '
                     << row.starCondition.allProduct << ' ' << row.payFlySpeed.x << ' ' << row.gamblingFate << ' '
                     << row.dropOut.hurtScoreThreshold << ' ' << row.monstersFilter.size() << ' '
                     << config_.getLevelCollectionNum(bigLevel, smallLevel, row.difficulty) << ' '
                     << config_.isLastSmallLevel(bigLevel, smallLevel) << '\n';
                describeStage(bigLevel, row);
            }
        }
    }

    // Enemy waves and cards share one file type, so the caller passes the label. A null file and a
    // file without waves both print 0. Otherwise " 1:0:2[3 5 A*50]" means wave 1, born position 0,
    // two next waves, and a batch with enemyNum 3, waitTime 5 and enemy A at probability 50.
    void describeWaves(const char* kind, const LevelConfig* file) {
        out_ << "  " << kind << ' ' << (file ? file->waves.size() : 0);
        if (file) {
            for (const auto& [number, wave] : file->waves) {
                out_ << ' ' << number << ':' << wave->waveBornPos << ':' << wave->nextWave.size();
                for (const auto& batch : wave->batches) {
                    out_ << '[' << batch.enemyNum << ' ' << batch.waitTime;
                    for (const auto& enemy : batch.enemies) out_ << ' ' << enemy.name << '*' << enemy.probability;
                    out_ << ']';
                }
            }
        }
        out_ << '\n';
    }

    // Waves and cards get a line for every stage. The parts after them are written only when their
    // lookup finds something, so a wrong reference shows up as an absent line.
    void describeStage(int bigLevel, const LevelAttributeItem& row) {
        describeWaves("waves", config_.getLevelConfig(row.enemyProductCfg));
        describeWaves("cards", config_.getCardConfig(row.cardCfg));
        if (const BattleResourcesConfig* drops = config_.getBattleResourcesCfg(row.resourceDropOutCfg)) {
            out_ << "  drops " << drops->items.size() << ' ' << drops->isCanDropOutForDeath() << '\n';
        }
        if (const GameEndCondition* end = config_.getGameEndCondition(row.endConditionIdx)) {
            out_ << "  end " << end->remainTime << ' ' << end->ourCountType << ' ' << end->ourCountNum << ' '
                 << end->enemyCountType << ' ' << end->winCondition;
            for (const std::string& site : end->strongPointIdxs) {
                // A site that the strong point table lacks becomes a dash, which keeps the number
                // of sites on the line equal to the number in the condition.
                const StrongPointAttribute* point = config_.getStrongPointConfig()->getStrongPoint(site);
                out_ << ' ' << (point ? point->avatar : "-");
            }
            out_ << '\n';
        }
        // Goes through the three conditions in their fixed order; an id without a condition adds
        // no line.
        for (const std::string& id : {row.starCondition.first, row.starCondition.second, row.starCondition.third}) {
            const StarEvaluationCondition* star = config_.getStarEvaluationCondition(id);
            if (star) out_ << "  star " << star->conditionType << ' ' << star->goal << ' ' << star->condition1 << '\n';
        }
        std::vector<FoundationItem> spots;
        config_.getFoundationData(row.foundationIdx, spots);
        for (const FoundationItem& spot : spots) {
            out_ << "  spot " << spot.id << ' ' << spot.pos.x << ' ' << spot.initialBuilding << ' ' << spot.team << ' '
                 << spot.bStronghold << '\n';
        }
        if (const RoadSceneLayersConfig* scene = config_.getRoadSceneLayersConfig(row.layersName)) {
            for (const auto& layer : scene->layers) out_ << "  layer " << layer.ccbi << ' ' << layer.width << '\n';
        }
        const int difficulty = row.difficulty;
        if (const PresetMonsterConfig* units = config_.getPresetConfig(bigLevel, row.smallLevel, difficulty)) {
            for (const auto& unit : units->items) out_ << "  preset " << unit.name << ' ' << unit.xPos << '\n';
        }
        if (const LevelActionConfig* actions = config_.getLevelActionConfig(bigLevel, row.smallLevel, difficulty)) {
            for (const auto& action : actions->items) {
                // An action whose trigger is not found keeps its line and shows -1 as the time.
                const LevelTriggerConfig* trigger = config_.getLevelTriggerConfig(action->trigger);
                out_ << "  action " << action->wave << ' ' << action->maxNum << ' '
                     << (trigger ? trigger->timeLine.timeToActive : -1) << '\n';
            }
        }
        // A copy, so that the win and lose talks can be appended without changing the row. They
        // come after the stage's own talks.
        std::vector<std::string> talks = row.talkCfg;
        talks.push_back(row.winTalk);
        talks.push_back(row.loseTalk);
        for (const std::string& path : talks) {
            const auto* lines = config_.getTalkConfigs(path);
            // front() needs a non-empty list, so both null and empty are ruled out first.
            if (lines && !lines->empty()) out_ << "  talk " << lines->size() << ' ' << lines->front()->content << '\n';
        }
    }

    void describeSingleTables() {
        // Levels 0 to 5 are asked for whatever the length of the table, so the answer for a level
        // without a row would be part of the text too.
        for (int level = 0; level < 6; ++level) {
            out_ << "resource " << config_.getBattleResourceLimit(level) << ' ' << config_.getBattleResourceSpeed(level)
                 << ' ' << config_.getBattleResourceLimitPrice(level) << '\n';
        }
        for (int stars = 0; stars < 4; ++stars) {
            out_ << "reward " << config_.getStarProductScale(stars) << ' ' << config_.getStarFirstWinScale(stars)
                 << '\n';
        }
        // Null until loadAllConfig has run, so this dereference relies on a loaded configuration.
        // The goods and promotion records below are dereferenced unchecked as well.
        const DiamondProductConfig& gems = *config_.getDiamondProductCfg();
        out_ << "gems " << gems.items.size() << ' ' << gems.weightTotal << ' ' << gems.getCoolDownTime() << '\n';
        const ShopForeverGoodsConfig& goods = *config_.getForeverGoodsCfg();
        out_ << "goods " << goods.diamondMultiple << ' ' << goods.monsterExpMultiple << ' ' << config_.getPrices()
             << '\n';
        for (const auto& [number, offer] : config_.getPromotionInfoConfig()->offers) {
            out_ << "offer " << number << ' ' << offer.goodsId << ' ' << offer.successWeight << '\n';
        }
        out_ << "end price " << config_.getTrapEndCDPrice(12.5f) << '\n';
        // The tables are opened again just to learn the names. When two of them share a name, both
        // lines show the one record that the manager kept.
        for (const char* file :
             {"sound/SND_Music.csv", "sound/SND_NPC.csv", "sound/SND_Trap.csv", "sound/SND_VE.csv"}) {
            const CSVTable table(files::fullPath(file));
            // Starts at the first data row, so the column names are not looked up as sounds.
            for (int row = CSVTable::kFirstDataRow; row < table.getRows(); ++row) {
                const SoundConfig* sound = config_.getSoundConfig(table.getString(row, "name"));
                out_ << "sound " << table.getString(row, "name") << ' ' << (sound ? sound->files.size() : 0) << '\n';
            }
        }
    }

    ConfigManager& config_;
    std::ostringstream out_;
};

}  // namespace lanehold
