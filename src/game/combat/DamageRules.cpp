/*
 * Decides what a blow does: how much health it takes, whether the victim is thrown or flinches,
 * and what the battle records. A unit's blow is rolled, scaled and possibly blocked by a shield,
 * then taken from the target's health before numbers, kills and rewards are booked. Blows on traps
 * and changes to a unit's own health take separate, shorter paths. Knock-back ends in one throwing
 * step that guards against units beyond reach. The scale functions at the end multiply the unit's
 * active effects and skills together, starting from 1, so a unit without any is unchanged.
 */
#include "game/combat/DamageRules.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/battle/LevelActionController.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/combat/DropOutGoodsController.h"
#include "game/combat/HitEffectController.h"
#include "game/combat/SpecialEffect.h"
#include "game/combat/Trap.h"
#include "game/config/AttachEffect.h"
#include "game/config/MonsterConfig.h"
#include "game/config/SkillConfig.h"
#include "game/config/Tile.h"
#include "game/config/TrapConfig.h"
#include "game/core/FakeRandom.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterFSM.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/StarEvaluationDataController.h"

namespace lanehold {
namespace {

constexpr Vec2 kTrapNumberOffset{0, 200};
/// A knock-back slower than this on both axes, by signed comparison, is only a flinch.
constexpr float kLeastFlySpeed = 0.01f;

/// Works out the blow and shows its spark. Attack values are per second, so a blow carries one whole attack cycle.
int landBlow(Monster* target, Monster* attacker) {
    const MonsterConfig& row = *attacker->getConfig();
    const float resistance = target->getResistance(row.career);
    // An attack of 100 with times of 0.3, 0.2 and 1 gives 150 for the cycle. Resistance is a
    // factor, not a deduction: 0.5 then leaves 75.
    int damage = scaleDamage(rollAttack(attacker), row.timeBeforeAttack + row.timeAfterAttack + row.attackCooldown);
    damage = scaleDamage(damage, resistance);
    damage = scaleDamage(damage, getEffectHitScale(attacker));

    if (isUseShieldForMonster(row.career, target)) {
        HitEffectController::MonsterBlockMonster(attacker, target, false);
        // The shield's injury scale counts only for a blocked career, and a blocked blow never
        // gets the big spark.
        return scaleDamage(damage, getInjuryScale(target));
    }
    // Resistance scales this chance too: 0.2 with a resistance of 0.5 becomes 0.1. The result
    // changes only the spark, not the damage.
    const bool big = FakeRandom::randFloat(0, 1) < row.bigHitProbability * resistance;
    HitEffectController::MonsterHitMonster(attacker, target, big);
    return damage;
}

/// The player is rewarded for the blows of their own side, and for what the enemy does to its own turncoats.
void bookReward(Monster* target, const Monster* attacker, int damage, int lost) {
    const bool byPlayer = attacker->getTeamID() == TT_Player;
    if (!byPlayer && !target->getBetrayTeam()) return;

    DropOutGoodsController::dropOutGoods(target, damage, false);
    BattleLevelDataManager::shared()->getPlayerBattleData()->addHurtCarrer(target->getCarrer(), damage);

    StarEvaluationDataController* stars = StarEvaluationDataController::shared();
    const std::string& source = attacker->getUpgradeID();
    // The stars count the health really lost, while the drops and the career totals above use the
    // full damage of the blow.
    if (byPlayer) stars->addHurtEnemy(target->getNpcName(), "", source, lost, false);
    // A unit that is going to resurrect is not counted as killed here. An attacker without an
    // upgrade id is recorded by its name instead.
    if (target->isDead() && !target->getResurrection())
        stars->addKillEnemy(target->getNpcName(), "", source.empty() ? attacker->getNpcName() : source, false);
}

/// From tiles per second to pixels per second, with +x turned into the way the unit came.
Vec2 backwardVelocity(const Monster* unit, Vec2 speed) {
    // The enemy team's walking direction is the way back for this unit, so a positive speed in a
    // config row pushes either side backward.
    const auto backward = static_cast<float>(getTeamDirection(getEnemyTeam(unit->getTeamID())));
    return {speed.x * kTile * backward, speed.y * kTile};
}

bool isBeyondKnockBack(const Monster* unit) {
    return unit->getMarkToIgnoreStateChange() || unit->isDeadOrEscaping();
}

/// Visits the rows of the unit's status effects that carry the flag and are not being undone.
template <class Visitor>
void forEachLiveRow(const Monster* unit, TrapEffectFlag flag, Visitor visit) {
    unit->forEachSpecialEffect([&](const SpecialEffectInfo* effect) {
        // An effect that is being undone can still be in the list, so its flag alone is not
        // enough.
        if (effect->stillApplies && effect->attachEffect->hasFlag(flag)) visit(*effect->attachEffect);
    });
}

}  // namespace

int rollAttack(const Monster* attacker) {
    return FakeRandom::randInt(attacker->getConfig()->minAttack, attacker->getConfig()->maxAttack);
}

int rollAttack(const Trap* trap) {
    const auto& hit = trap->getConfig()->hitInfo.hitEffect;
    return FakeRandom::randInt(hit.healthMin, hit.healthMax);
}

void showFloatNum(Monster* unit, int value, FloatNumType type) {
    unit->getContainer()->addFloatNum(unit->getFloatNumPos(), value, type, unit->getTeamID() == TT_Enemy);
}

void bookKillByPlayer(const Monster* victim) {
    // The flag marks the kill as the player's; hitTargetHealth passes false for the other side's
    // kills.
    MonsterController::countKill(victim, true);
    BattleLevelDataManager::shared()->getPlayerBattleData()->addKillCarrer(victim->getCarrer());
}

void hitTargetHealth(Monster* target, Monster* attacker, float scale) {
    // Turning dead targets away also keeps a kill from being booked twice.
    if (!target || target->isDead() || target->getMarkToIgnoreStateChange()) return;

    const int damage = scaleDamage(landBlow(target, attacker), scale);
    const int before = target->getHealth();
    target->setHealth(before - damage);
    // The loss is read back from the target, because setHealth may not take the value exactly as
    // given.
    const int lost = before - target->getHealth();
    // Health still falls when both are on the same team, but no number, kill or reward follows.
    if (lost <= 0 || target->getTeamID() == attacker->getTeamID()) return;

    showFloatNum(target, damage, FNT_Damage);
    // The kill is booked before the reward, and each death goes to exactly one side.
    if (target->isDead() && attacker->getTeamID() == TT_Player) {
        bookKillByPlayer(target);
    } else if (target->isDead()) {
        MonsterController::countKill(target, false);
    }
    bookReward(target, attacker, damage, lost);
}

void hitTrap(Trap* trap, Monster* attacker, float now) {
    // Unlike a blow on a unit, this is one plain roll times resistance, without the attack cycle
    // or status effects.
    const int damage = scaleDamage(rollAttack(attacker), trap->getResistance(attacker->getCarrer()));
    const int before = trap->getHealth();
    trap->setHealth(before - damage);
    // A trap that fully resists the blow shows no injury and reports no change of health.
    if (damage <= 0) return;

    trap->setHit(true);
    trap->playAnimation(TrapAnimation::Injury);
    attacker->getContainer()->addFloatNum(trap->getPosition() + kTrapNumberOffset, damage, FNT_Damage,
                                          trap->getTeamID() == TT_Enemy);
    if (trap->getHealth() <= 0) {
        TrapFSM::enterState(trap, TS_Broken, now);
        // Only the blow that takes the trap from above zero counts as its destruction, and
        // temporary traps don't count.
        if (before > 0 && attacker->getTeamID() == TT_Player && !trap->getTemp())
            StarEvaluationDataController::shared()->addDestoryBuild(trap->getUpgradeID(), attacker->getUpgradeID());
    }
    // The level's actions get the health from before and after the blow, so they can tell which
    // thresholds it crossed.
    if (RoadLevelLayer* battle = RoadLevelLayer::shared())
        LevelActionController::onDecFoundationHealth(now, battle->getLevelAction(), before, trap->getHealth(),
                                                     trap->getMaxHealth(), trap->getTeamID());
}

void changeMonsterSelfHealth(float /*now*/, Monster* unit, int amount) {
    if (!unit || amount == 0 || unit->isDead()) return;
    const int before = unit->getHealth();
    // Healing stops at the maximum: 950 plus 100 with a maximum of 1000 gives 1000, and the number
    // shown is 50.
    unit->setHealth(amount > 0 ? std::min(before + amount, unit->getMaxHealth()) : before + amount);

    const int shown = amount > 0 ? unit->getHealth() - before : before - unit->getHealth();
    // A unit already at full health gets no number.
    if (shown > 0)
        unit->getContainer()->addFloatNum(unit->getFloatNumPos(), shown, amount > 0 ? FNT_Heal : FNT_Damage, false);
}

void hitMonsterFly(float now, Monster* target, Monster* attacker, float probability, const Vec2& flySpeed,
                   int flyType) {
    // A shield against the attacker's career prevents the flinch as well as the throw. Without an
    // attacker this test is skipped.
    if (attacker && attacker->getConfig() && isUseShieldForMonster(attacker->getCarrer(), target)) return;

    const Vec2 velocity = backwardVelocity(target, flySpeed) * target->getConfig()->hitFlySpeedScale;
    const bool flies = FakeRandom::randFloat(0, 1) < probability;
    if (flies && (velocity.x >= kLeastFlySpeed || velocity.y >= kLeastFlySpeed)) {
        throwMonster(now, target, flyType, velocity);
    } else if (isCanFlinch(target)) {
        // A failed roll ends here too, so a blow that doesn't throw the unit can still interrupt
        // it.
        MonsterFSM::enterState(target, MonsterState::Injury, now);
    }
}

void bombMonsterFly(float now, Monster* unit, const Vec2& speed) {
    // A bomb throws without a roll, a shield test or the unit's own speed scale.
    throwMonster(now, unit, FT_BombFalldown, backwardVelocity(unit, speed));
}

void throwMonster(float now, Monster* unit, int flyType, Vec2 velocity) {
    if (isBeyondKnockBack(unit)) return;
    switch (flyType) {
        case FT_FlyStand: MonsterFSM::enterState(unit, MonsterState::FlyStand, now); break;
        case FT_FalldownMinor: MonsterFSM::enterState(unit, MonsterState::FalldownMinor, now); break;
        case FT_FalldownSerious: MonsterFSM::enterState(unit, MonsterState::FalldownSerious, now); break;
        case FT_BombFalldown: MonsterFSM::enterState(unit, MonsterState::BombFalldown, now); break;
        // An unknown type keeps the unit's state, yet the velocity below is still set.
        default: break;
    }
    // Set after the state is entered, so that nothing done on entry can replace it.
    unit->setFlySpeed(velocity);
}

bool isCanFlinch(Monster* unit) {
    // Three things must agree: the unit is within reach of knock-back, its row allows injuries,
    // and its present state may change to Injury.
    return !isBeyondKnockBack(unit) && !unit->getConfig()->bNoInjury &&
           MonsterFSM::isCanTransform(unit->getState(), MonsterState::Injury);
}

bool isCanHitMonster(Monster* unit) {
    switch (unit->getState()) {
        using enum MonsterState;
        case Dead:
        case FalldownMinor:
        case FalldownSerious:
        case FlyStand:
        case BeMerge:
        case Merge:
        case MergeEnd:
        case SwallowStart:
        case BeSwallow:
        case SwallowEnd: return false;
        // A unit can be dead before its state says so, so the remaining states need this check as
        // well.
        default: return !unit->isDead();
    }
}

bool isUseShieldForMonster(int attackerCareer, Monster* target) {
    return isListedBySkillEffect(target, &SkillEffect::blockedCareers, attackerCareer);
}

bool isSameFloorWithTarget(Monster* /*unit*/) {
    return true;
}

bool isCanHitTarget(Monster* unit) {
    const Monster* target = unit->getContainer()->findMonster(unit->getTargetNpcID());
    // The target is stored by id and may have left the lane or changed sides since it was chosen.
    if (!target || target->getTeamID() == unit->getTeamID() || target->isDead()) return false;
    const float offset = target->getPositionX() - unit->getPositionX();
    // For a unit facing left, an offset of -80 becomes 80 ahead. A target at the same x or behind
    // can't be hit.
    const float ahead = unit->getDirection() > 0 ? offset : -offset;
    return ahead > 0 && ahead < unit->getConfig()->attackDistance * kTile * kTile;
}

float getInjuryScale(Monster* unit) {
    float scale = 1;
    // Shields in several slots multiply: 0.5 and 0.8 leave 0.4 of the damage.
    for (int slot = 0; slot < unit->getNumSkill(); ++slot)
        if (const auto* shield = unit->getSkill(slot).configAs<SkillShieldConfig>()) scale *= shield->injuryScale;
    return scale;
}

float getEffectHitScale(Monster* unit) {
    float scale = 1;
    forEachLiveRow(unit, TEF_HitScale, [&](const AttachEffect& row) { scale *= row.hitScale; });
    return scale;
}

float getEffectScale(Monster* unit) {
    float scale = 1;
    forEachLiveRow(unit, TEF_Scale, [&](const AttachEffect& row) { scale *= row.scale; });
    return scale;
}

Color3 getEffectColor(Monster* unit) {
    constexpr float kFull = 255;
    float red = 1;
    float green = 1;
    float blue = 1;
    forEachLiveRow(unit, TEF_Colour, [&](const AttachEffect& row) {
        red *= row.colour.r / kFull;
        green *= row.colour.g / kFull;
        blue *= row.colour.b / kFull;
    });
    // The shares are multiplied as fractions and cut down to whole values. Two rows with red 128
    // give about 0.252, which becomes 64; without a row each channel is 255.
    const auto channel = [](float share) { return static_cast<std::uint8_t>(share * kFull); };
    return {channel(red), channel(green), channel(blue)};
}

float getMoveSpeedScale(Monster* unit) {
    float effects = 1;
    const auto multiply = [&](const SpecialEffectInfo* effect) {
        if (effect->attachEffect->hasFlag(TEF_Speed)) effects *= effect->attachEffect->speed;
    };
    unit->forEachMonsterEffect(multiply);
    unit->forEachTrapEffect(multiply);

    float skills = 1;
    unit->forEachSkillEffect([&](const SkillEffect* effect) { skills *= effect->walkSpeedScale; });
    // With effects of 0.5 and 0.8 and a skill of 1.5 the unit walks at 0.6 of its speed. A single
    // factor of 0 stops it whatever the others are.
    return skills * effects;
}

}  // namespace lanehold
