// The timers of the status effects on a unit.

#include <algorithm>
#include <string>

#include "game/combat/DamageRules.h"
#include "game/combat/SpecialEffect.h"
#include "game/combat/Trap.h"
#include "game/config/AttachEffect.h"
#include "game/core/FakeRandom.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterController.h"
#include "game/profile/StarEvaluationDataController.h"

namespace lanehold {
namespace {

/// One dose of poison, and whom the star conditions credit with it.
struct Dose {
    // Zero means no dose: tickPoison then stops before it reports anything or shows a number.
    int damage = 0;
    std::string trapSource{};
    std::string unitSource{};
    bool fromItem = false;
};

/// A source that has left the lane deals nothing.
Dose rollDose(const Monster& victim, const SpecialEffectInfo& effect) {
    const float strength = effect.attachEffect->poison.hitScale;
    // The type decides which derived class the casts below assume, so it must match the object
    // that was really made.
    switch (effect.getType()) {
        case SET_Trap: {
            const int trapID = static_cast<const TrapSpecialEffectInfo&>(effect).trapID;
            const Trap* trap = victim.getContainer()->findTrap(trapID);
            if (!trap) return {};
            return {.damage = scaleDamage(rollAttack(trap), strength), .trapSource = trap->getUpgradeID()};
        }
        case SET_Monster: {
            const int attackerID = static_cast<const MonsterSpecialEffectInfo&>(effect).attackerID;
            const Monster* attacker = victim.getContainer()->findMonster(attackerID);
            if (!attacker) return {};
            const int damage = scaleDamage(rollAttack(attacker), strength);
            // Poison from a unit is scaled a second time, by the victim's resistance; poison from
            // a trap or an item is not.
            return {.damage = scaleDamage(damage, victim.getResistance(attacker->getCarrer())),
                    .unitSource = attacker->getUpgradeID()};
        }
        case SET_Item:
            // An item's damage is stored in the effect, so there is no source to find on the lane
            // and nothing to roll.
            return {.damage = scaleDamage(static_cast<const ItemSpecialEffectInfo&>(effect).damage, strength),
                    .fromItem = true};
    }
    return {};
}

void reportPoison(const Monster& victim, const Dose& dose, int dealt) {
    // Must run before the health is lowered, since a dose kills when it equals the health still
    // left. A unit that will resurrect is not counted as killed.
    const bool killed = dealt == victim.getHealth() && !victim.getResurrection();
    if (killed) MonsterController::countKill(&victim);
    // Star conditions track only units made for the enemy, while the kill above is counted for
    // either side.
    if (victim.getHomeTeamID() != TT_Enemy) return;

    StarEvaluationDataController& stars = *StarEvaluationDataController::shared();
    const std::string& name = victim.getLevelNpcConfig()->name;
    stars.addHurtEnemy(name, dose.trapSource, dose.unitSource, dealt, dose.fromItem);
    if (killed) stars.addKillEnemy(name, dose.trapSource, dose.unitSource, dose.fromItem);
}

void tickTurn(float now, SpecialEffectInfo& effect) {
    const auto& turn = effect.attachEffect->direction;
    // The next turn falls at a random moment in the row's range: at time 10 with a range of 1 to
    // 3, between 11 and 13.
    effect.nextTurnTime = now + FakeRandom::randFloat(turn.loopTimeMin, turn.loopTimeMax);
    effect.directionSign = -effect.directionSign;
}

void tickPoison(float now, Monster& unit, SpecialEffectInfo& effect) {
    // The timer restarts even when the dose deals nothing. It counts from now, so a late frame
    // delays later doses instead of bunching them.
    effect.nextPoisonTime = now + effect.attachEffect->poison.loopTime;
    const Dose dose = rollDose(unit, effect);
    // Health never drops below zero this way, and a unit with none left takes no dose, so its
    // death is not counted twice. A dose of 45 on 30 health deals and reports 30, but the number
    // shown is 45.
    const int dealt = std::min(dose.damage, unit.getHealth());
    if (dealt <= 0) return;

    reportPoison(unit, dose, dealt);
    unit.setHealth(unit.getHealth() - dealt);
    unit.getContainer()->addFloatNum(unit.getPosition(), dose.damage, FNT_Damage, unit.getTeamID() == TT_Enemy);
}

void tickHeal(float now, Monster& unit, SpecialEffectInfo& effect) {
    const auto& heal = effect.attachEffect->addhp;
    effect.nextHealTime = now + heal.loopTime;
    if (!unit.isWounded()) return;

    // The sum is cut to a whole number and then capped: 50 health plus 7.5 gives 57. The number
    // shown is the full 7 even when the cap trims the gain.
    const int healed = static_cast<int>(static_cast<float>(unit.getHealth()) + heal.addVal);
    unit.setHealth(std::min(healed, unit.getMaxHealth()));
    showFloatNum(&unit, static_cast<int>(heal.addVal), FNT_Heal);
}

}  // namespace

void MonsterController::tickMonsterSpecialEffect(float now, Monster* unit) {
    unit->forEachSpecialEffect([&](SpecialEffectInfo* effect) {
        // One row may carry several flags, so each timer is tested by itself. Expired effects are
        // not removed here; MonsterFSM::tickState does that.
        const AttachEffect& row = *effect->attachEffect;
        if (row.hasFlag(TEF_Direction) && now > effect->nextTurnTime) tickTurn(now, *effect);
        if (row.hasFlag(TEF_Poison) && now > effect->nextPoisonTime) tickPoison(now, *unit, *effect);
        if (row.hasFlag(TEF_AddHp) && now > effect->nextHealTime) tickHeal(now, *unit, *effect);
    });
}

}  // namespace lanehold
