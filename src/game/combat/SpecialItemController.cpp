/*
 * Carries out items that work at once. `createItem` handles the pick-up: it may pay, reset the
 * summon cooldowns and drop a missile, each independently of the others. The remaining functions
 * are what an explosion does to a single unit: attach an effect, throw, bomb or cure. Throwing and
 * bombing share one test of who can be hurt and one way of booking damage for drops, battle data
 * and star conditions. The id counter is shared by all missiles.
 */
#include "game/combat/SpecialItemController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/BulletController.h"
#include "game/combat/DamageRules.h"
#include "game/combat/DropOutGoodsController.h"
#include "game/combat/DropOutGoodsLayer.h"
#include "game/combat/SpecialEffect.h"
#include "game/config/BulletConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/Tile.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterManager.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/StarEvaluationDataController.h"

namespace lanehold {
namespace {

constexpr int kLowestItemID = -100000;
constexpr float kLeastFlyProbability = 0.0001f;

// Hands out -1, -2 and so on down to -100000, then starts again at -1, so an id is never zero or
// positive.
int takeItemID() {
    int& next = SpecialItemController::minSpecialItemID;
    const int id = next;
    next = id > kLowestItemID ? id - 1 : -1;
    return id;
}

void dropMissile(Vec2 position, const std::string& bulletName) {
    const BulletConfig* row = ConfigManager::shared()->getBulletConfig(bulletName);
    if (!row) return logLine("special item without a bullet row: %s", bulletName.c_str());

    constexpr Vec2 kDown{0, -1};
    // The target lies straight below the item, `maxDistance` tiles down.
    const Vec2 target = position + kDown * (row->maxDistance * kTile);
    auto* missile =
        static_cast<ItemBullet*>(BulletController::createBullet(row, BT_Item, TT_Player, position, kDown, target, 1));
    if (!missile) return;
    // Taken only once the missile exists, so a failed creation uses up no id.
    missile->setItemID(takeItemID());
    RoadNode* road = RoadLevelLayer::shared()->getRoad();
    BulletController::launch(missile, road->getWalkRange().height / 2, road);
}

// Units frozen by a merge or a swallow are left out along with the dead, so a blast cannot hurt a
// partner in mid-cast. Null is accepted and gives false.
bool isVulnerable(const Monster* unit) {
    return unit && !unit->isDead() && !unit->getMarkToIgnoreStateChange();
}

void showDamage(Monster* unit, int amount) {
    unit->getContainer()->addFloatNum(unit->getFloatNumPos(), amount, FNT_Damage, true);
}

// The drops and the career tally get the full damage, the star conditions only the health really
// lost. A hit of 50 on a unit with 20 left books 50 with the first two and 20 with the third.
void bookDamage(Monster* unit, int dealt, int damage) {
    DropOutGoodsController::dropOutGoods(unit, damage, false);
    BattleLevelDataManager::shared()->getPlayerBattleData()->addHurtCarrer(unit->getCarrer(), damage);
    StarEvaluationDataController::shared()->addHurtEnemy(unit->getNpcName(), "", "", dealt, true);
}

}  // namespace

void SpecialItemController::createItem(const Vec2& position, const std::string& bulletName, bool isReduceCD, float now,
                                       int value) {
    if (value > 0) collectBattleResource(value);
    if (isReduceCD) resetBuildMonsterCD(now);
    if (!bulletName.empty()) dropMissile(position, bulletName);
}

void SpecialItemController::resetBuildMonsterCD(float now) {
    MonsterManager::shared()->resetAllCD(now);
}

// The item's id takes the place of a unit's id as the source, and the damage is stored for later
// poison ticks.
void SpecialItemController::applyEffect(float now, Monster* unit, const AttachEffect* effect, int itemID,
                                        int damageValue) {
    if (!unit || !effect) return;
    ItemSpecialEffectInfo* record = ItemSpecialEffectInfo::create();
    initSpecialEffect(record, effect, now, ATT_Timed);
    record->damage = damageValue;
    addSourcedEffect(unit, itemID, record);
}

void SpecialItemController::hitNPCFly(Monster* unit, float now, float probability, const Vec2& flySpeed, int flyType,
                                      int damage) {
    // The probability also guards the damage: a missile whose row gives practically no chance to
    // throw does not hurt here either.
    if (!isVulnerable(unit) || probability <= kLeastFlyProbability) return;
    const int dealt = std::min(damage, unit->getHealth());
    // With 30 health, a damage of 50 is cut to 30 and leaves 1, while a damage of 10 leaves 21.
    unit->setHealth(unit->getHealth() - dealt + 1);
    showDamage(unit, damage);
    if (dealt > 0) bookDamage(unit, dealt, damage);
    // No unit stands behind the throw, hence the null attacker.
    hitMonsterFly(now, unit, nullptr, probability, flySpeed, flyType);
}

void SpecialItemController::bombNPC(Monster* unit, float /*now*/, int damage) {
    if (!isVulnerable(unit) || damage <= 0) return;
    // The cut to the remaining health lets a deadly hit end at exactly 0, the value by which
    // `calDropOutStarData` recognises a kill. Health must therefore be set before that call.
    const int dealt = std::min(damage, unit->getHealth());
    showDamage(unit, dealt);
    unit->setHealth(unit->getHealth() - dealt);
    calDropOutStarData(unit->getHealth(), dealt, damage, unit);
}

void SpecialItemController::cureMonster(Monster* unit, float now, int amount) {
    if (amount > 0) changeMonsterSelfHealth(now, unit, amount);
}

void SpecialItemController::calDropOutStarData(int newHealth, int dealt, int damage, Monster* unit) {
    const bool killed = newHealth == 0;
    if (killed) bookKillByPlayer(unit);
    if (dealt <= 0) return;
    bookDamage(unit, dealt, damage);
    // A unit that is to resurrect is booked as a kill above, but does not count as one for the
    // star conditions.
    if (killed && !unit->getResurrection())
        StarEvaluationDataController::shared()->addKillEnemy(unit->getNpcName(), "", "", true);
}

}  // namespace lanehold
