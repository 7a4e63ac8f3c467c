/*
 * Turns a blow on a unit into loot. A scored blow adds to the battle's hurt score, which a blow
 * that leaves its unit alive can spend on battle resource; a dead unit rolls its own chance
 * instead, and then the slot machine. Rolled resource and gems take the same path: pick a row
 * index from a config table, build a drop from that row, put it on the lane and pop it. The score
 * is kept in the player's battle data and the gem cooldown in the level scene, so nothing is
 * remembered here between calls.
 */
#include "game/combat/DropOutGoodsController.h"

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/WallClock.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/DropOutGoods.h"
#include "game/config/BattleResourcesConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/DiamondProductConfig.h"
#include "game/config/LevelProductConfig.h"
#include "game/config/ShopForeverGoodsConfig.h"
#include "game/core/FakeRandom.h"
#include "game/core/ResourceManager.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

/// Added to every hit's damage, so that many weak hits earn drops too.
constexpr int kScorePerHit = 10;
constexpr float kLeastScoreLuck = 0.7f;
constexpr float kMostScoreLuck = 1.2f;

/// Every drop starts at this height of the screen, clear of the fight.
constexpr float kDropScreenHeight = 320;
constexpr int kFanSpacing = 6;
constexpr int kFanJitter = 5;

constexpr float kSlotMachineInterval = 600;
// Just above 1, so that a multiple of 1 counts as no multiple at all.
constexpr float kLeastShownMultiple = 1.0001f;

// The lower bound needs its own test: `std::cmp_less` compares the true values, so -1 would pass
// as less than any size. The pointer leads into the table's own vector and holds as long as that
// vector is unchanged.
template <class Row>
const Row* rowAt(const std::vector<Row>& rows, int index) {
    return index >= 0 && std::cmp_less(index, rows.size()) ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

// The drop is autoreleased, so the caller has to give it a parent soon, as `dropOutGoodsAnim`
// does.
DropOutGoods* createGoods(DropOutGoods::Contents contents, const std::string& imagePath) {
    DropOutGoods* goods = DropOutGoods::create();
    goods->setContents(std::move(contents));
    goods->setIcon(ResourceManager::shared()->createSpriteByImagePath(imagePath));
    return goods;
}

using ResourcePick = int (BattleResourcesConfig::*)(bool& isEmpty) const;

// `pick` is the table's roll for a hurt or for a death, so that both share this loop. A roll that
// comes up empty still uses up its index: fewer than `count` drops may appear, with a gap in the
// fan.
void dropResources(const BattleResourcesConfig& table, ResourcePick pick, int count, Vec2 point) {
    for (int index = 0; index < count; ++index) {
        bool isEmpty = false;
        const int row = (table.*pick)(isEmpty);
        if (!isEmpty)
            DropOutGoodsController::dropOutGoodsAnim(DropOutGoodsController::createDropOutGoods(row, table), point,
                                                     index);
    }
}

/// The gem table, if it has rows and its cooldown is over.
const DiamondProductConfig* dueDiamonds() {
    const DiamondProductConfig* table = ConfigManager::shared()->getDiamondProductCfg();
    if (!table || table->items.empty()) return nullptr;
    LevelScene* scene = LevelScene::shared();
    const std::time_t now = wallClock::seconds();
    std::time_t lastDrop = scene->getDropOutDiamonTime();
    // A last drop ahead of the clock (a clock set back, a profile from a machine whose clock ran ahead) would block
    // gems until then; it counts as now, so that they come again after one cooldown.
    if (lastDrop > now) {
        lastDrop = now;
        scene->setDropOutDiamonTime(static_cast<int>(now));
    }
    // The comparison is strict: with a last drop at 1000 and a cooldown of 60, gems are due from
    // 1061 on.
    return now > lastDrop + table->getCoolDownTime() ? table : nullptr;
}

// Without the shop table or the player's entitlement this is 1, which leaves the row's value and
// its description as they are.
float diamondMultiple() {
    const ShopForeverGoodsConfig* goods = ConfigManager::shared()->getForeverGoodsCfg();
    return goods && PlayerInfo::shared()->isDiamondMultiple() ? static_cast<float>(goods->getDiamondMultiple()) : 1;
}

void dropDiamonds(const DiamondProductConfig& table, int count, Vec2 point) {
    for (int index = 0; index < count; ++index) {
        DropOutGoods* gem = DropOutGoodsController::createDropOutGoods(table.randomDropOut(), table, diamondMultiple());
        DropOutGoodsController::dropOutGoodsAnim(gem, point, index);
        // Stamped inside the loop, so that a roll of no gems does not start the cooldown.
        LevelScene::shared()->setDropOutDiamonTime(static_cast<int>(wallClock::seconds()));
    }
}

}  // namespace

// The score is added before the roll, so a blow can pay for its own drop. A killing blow scores
// too, but spends nothing: its score waits for the next unit that is hurt and lives.
void DropOutGoodsController::dropOutGoods(Monster* unit, int damage, bool noScore) {
    if (!noScore) {
        const float luck = FakeRandom::randFloat(kLeastScoreLuck, kMostScoreLuck);
        // 40 damage at a ratio of 1 scores (40 + 10) times the luck, so between about 35 and 60.
        const float score = static_cast<float>(damage + kScorePerHit) * luck * unit->getDropOutRatio();
        BattleLevelDataManager::shared()->getPlayerBattleData()->addHurtScore(static_cast<int>(score));
    }

    const Vec2 point = unit->getDropOutPos();
    if (!unit->isDead()) return hurtDropOutGoods(point);
    deathDropOutGoods(point, unit->getDropOutRatio());
    boxDropOutGoods(point);
}

void DropOutGoodsController::hurtDropOutGoods(Vec2 point) {
    BattleLevelDataManager* battle = BattleLevelDataManager::shared();
    const auto* level = battle->getLevelAttribute();
    PlayerBattleData* player = battle->getPlayerBattleData();
    if (!level || player->getHurtScore() < level->dropOut.hurtScoreThreshold) return;
    // One threshold is spent per call, however high the score: 250 against a threshold of 100
    // gives one roll now and leaves 150 for later blows. It is spent before the table is looked
    // at, so a level without hurt drops uses it up as well.
    player->addHurtScore(-level->dropOut.hurtScoreThreshold);

    const int count = FakeRandom::randInt(level->dropOut.hurtMinDropOutNum, level->dropOut.hurtMaxDropOutNum);
    const BattleResourcesConfig* table = battle->getBattleResourcesConfig();
    if (table && table->isCanDropOutForHurt())
        dropResources(*table, &BattleResourcesConfig::randomItemForHurt, count, point);
}

void DropOutGoodsController::deathDropOutGoods(Vec2 point, float ratio) {
    BattleLevelDataManager* battle = BattleLevelDataManager::shared();
    const auto* level = battle->getLevelAttribute();
    if (!level) return;
    const float chance = level->dropOut.baseDeathPosability * ratio;
    // A base of 0.6 with a ratio of 2 gives 1.2, a certain drop; 0.25 drops about one time in
    // four. At 0 or below nothing drops and no random number is drawn.
    const bool drops = chance > 1 || (chance > 0 && FakeRandom::randFloat(0, 1) < chance);
    if (!drops) return;

    const int count = FakeRandom::randInt(level->dropOut.deathMinDropOutNum, level->dropOut.deathMaxDropOutNum);
    // Asked after the chance has passed, so a death that drops nothing leaves the gems due for a
    // later one.
    if (const DiamondProductConfig* diamonds = dueDiamonds()) return dropDiamonds(*diamonds, count, point);
    const BattleResourcesConfig* table = battle->getBattleResourcesConfig();
    if (table && table->isCanDropOutForDeath())
        dropResources(*table, &BattleResourcesConfig::randomItemForDeath, count, point);
}

// Opens when the level's chance comes up and more than `kSlotMachineInterval` of battle time has
// built up, counted across battles.
void DropOutGoodsController::boxDropOutGoods(Vec2 /*point*/) {
    const auto* level = BattleLevelDataManager::shared()->getLevelAttribute();
    if (!level || FakeRandom::randFloat(0, 1) >= level->gamblingFate) return;

    RoadLevelLayer* battle = RoadLevelLayer::shared();
    PlayerInfo* profile = PlayerInfo::shared();
    const float clock = battle->getLevelBattleTime();
    // Opening at clock 650 stores -650, so at 700 in the same battle the sum is 50. If that battle
    // ends at 900, the next level start makes the stored time 250, and the machine can open again
    // once the new clock passes 350.
    if (clock + static_cast<float>(profile->gamblingTime.getValue()) <= kSlotMachineInterval) return;

    LevelScene::shared()->setGbmShow(true);
    battle->pauseGame();
    // The next level start adds this battle's whole clock, of which only the time from now on is to count.
    profile->gamblingTime.setValue(-static_cast<int>(clock));
    profile->saveData();
}

DropOutGoods* DropOutGoodsController::createDropOutGoods(int rowIndex, const BattleResourcesConfig& table) {
    const auto* row = rowAt(table.items, rowIndex);
    if (!row) return nullptr;
    // A row that shortens a cooldown or names a bullet becomes a special item, known by its id and
    // without a label; the rest are plain battle resource with the row's description.
    if (!row->isReduceCD && row->bulletName.empty())
        return createGoods(
            {.type = DropOutGoods::GT_BattleResource, .text = row->description, .value = row->resourceValue},
            row->imagePath);
    return createGoods({.type = DropOutGoods::GT_SpecialItem,
                        .name = row->id,
                        .value = row->resourceValue,
                        .isReduceCD = row->isReduceCD,
                        .bulletName = row->bulletName},
                       row->imagePath);
}

DropOutGoods* DropOutGoodsController::createDropOutGoods(int rowIndex, const DiamondProductConfig& table,
                                                         float multiple) {
    const auto* row = rowAt(table.items, rowIndex);
    if (!row) return nullptr;
    // Truncated: 5 gems at a multiple of 1.5 are worth 7. The label then shows that 7 and not the
    // row's description, so that it agrees with what is credited.
    const int value = static_cast<int>(static_cast<float>(row->diamondValue) * multiple);
    const std::string text = multiple > kLeastShownMultiple ? std::to_string(value) : row->description;
    return createGoods({.type = DropOutGoods::GT_Diamond, .text = text, .value = value}, table.imagePath);
}

DropOutGoods* DropOutGoodsController::createDropOutGoods(int rowIndex, const LevelProductConfig& table) {
    const auto* row = rowAt(table.items, rowIndex);
    if (!row) return nullptr;
    const auto type = row->isCollectionItem ? DropOutGoods::GT_Collection : DropOutGoods::GT_Item;
    return createGoods({.type = type, .name = row->name, .value = row->goldValue}, row->imagePath);
}

// Takes null, which the `createDropOutGoods` functions return for an unknown row, and drops
// nothing. Of `point` just the x is used, as the height is fixed.
void DropOutGoodsController::dropOutGoodsAnim(DropOutGoods* goods, Vec2 point, int index) {
    if (!goods) return;
    RoadLevelLayer::shared()->getRoad()->addDropOutGoods(goods, {point.x, kDropScreenHeight});
    // The drop with index 3 bounces 18 pixels to the right, give or take up to 5.
    goods->pop(static_cast<float>(kFanSpacing * index + FakeRandom::randInt(-kFanJitter, kFanJitter)));
}

}  // namespace lanehold
