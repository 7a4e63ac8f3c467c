/*
 * Pulls partners into a caster and settles the result. `Merge` and `SwallowStart` move their held
 * partners through `pullPartners` on each tick and judge success by the returned `Haul`. `Merge`
 * needs all of its partners and passes them on, still held, to `MergeEnd`, which puts a new unit
 * in the caster's place. `SwallowStart` is content with one arrival and passes that partner's
 * health to `SwallowEnd`. A cast that breaks off frees its partners in `onHandOver`.
 */
#include "game/monsters/states/PullStates.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "game/battle/RoadNode.h"
#include "game/combat/DamageRules.h"
#include "game/combat/SkillController.h"
#include "game/config/ConfigManager.h"
#include "game/monsters/MonsterController.h"

namespace lanehold::MonsterFSM {
namespace {

/// A partner has arrived when it is nearer than this on both axes.
constexpr Vec2 kArrivalGap{10, 20};

/// Never steps past `goal`.
float approach(float from, float goal, float step) {
    // From 100 towards 97 with a step of 5 the result is 97, not 95, so a partner can't swing to
    // and fro around its goal.
    return goal < from ? std::max(from - step, goal) : std::min(from + step, goal);
}

}  // namespace

void BeMerge::onEnter(float /*now*/) {
    logLine("id:%d enter BeMerge", unit().getID());
}

void BeSwallow::onEnter(float /*now*/) {
    logLine("id:%d enter BeSwallow", unit().getID());
}

PullState::Haul PullState::pullPartners(MonsterState held, Vec2 speed, float now, float dt) const {
    Haul haul;
    // A dead caster reports an empty haul, which both callers take as a failed pull while partners
    // are still awaited.
    if (unit().isDead()) return haul;

    const Vec2 goal = unit().getPosition();
    skill().forEachTarget([&](Monster* partner) {
        // A partner that has died or left the held state is counted neither as arrived nor as
        // under way; this is how the callers notice a loss.
        if (partner->getState() != held || partner->isDead()) return;
        const Vec2 from = partner->getPosition();
        if (std::abs(goal.x - from.x) < kArrivalGap.x && std::abs(goal.y - from.y) < kArrivalGap.y) {
            ++haul.arrived;
            haul.lastHealth = partner->getHealth();
            enterState(partner, MonsterState::Escape, now);
            return;
        }
        ++haul.underWay;
        partner->setPosition(approach(from.x, goal.x, dt * speed.x), approach(from.y, goal.y, dt * speed.y));
        partner->adoptRowFromPosition();
        lane().getRoad()->updateMonsterZOrder(partner);
    });
    return haul;
}

void Merge::onEnter(float now) {
    takeSlot();
    awaited_ = skill().getNumTarget();
    SkillController::useSkillDelay(&unit(), slot(), now);
}

MonsterState Merge::onTick(float now, float dt) {
    const auto* merge = skill().configAs<SkillMerge>();
    if (!merge) return MonsterState::Idle;

    const Haul haul = pullPartners(MonsterState::BeMerge, merge->walkSpeed, now, dt);
    awaited_ -= haul.arrived;
    if (awaited_ == 0) return continueWith(MonsterState::MergeEnd);
    // Fewer under way than awaited means that one was lost. With 3 awaited and one arrival 2
    // remain; if one of these dies, 1 < 2 ends the merge.
    return haul.underWay < awaited_ ? MonsterState::Idle : MonsterState::Stay;
}

void Merge::onHandOver(MonsterState next, float now) {
    // `MergeEnd` still needs the targets and their hold, so they are released just when the cast
    // goes elsewhere.
    if (next != MonsterState::MergeEnd) releasePartners(now);
}

void MergeEnd::onEnter(float /*now*/) {
    takeSlot();
}

MonsterState MergeEnd::onTick(float now, float /*dt*/) {
    const auto* merge = skill().configAs<SkillMerge>();
    if (merge && (unit().isDead() || !raiseMergedUnit(*merge, now))) return MonsterState::Idle;
    // On the way to `Escape` the hand-over releases nobody, so the target list has to be emptied
    // here.
    skill().clearTarget();
    return MonsterState::Escape;
}

void MergeEnd::onHandOver(MonsterState next, float now) {
    if (next != MonsterState::Escape) releasePartners(now);
}

bool MergeEnd::raiseMergedUnit(const SkillMerge& merge, float now) const {
    const MonsterConfig* mergedRow = ConfigManager::shared()->getMonsterConfig(merge.newID);
    Monster* merged = MonsterController::createMergeMonster(mergedRow, unit().getTeamID(), merge.level);
    // This is checked before the lane is touched: on failure the caster goes to `Idle` and stays
    // in the battle.
    if (!merged) {
        logLine("%s cannot merge: no unit or avatar for %s", row().name.c_str(), merge.newID.c_str());
        return false;
    }
    merged->getContainer()->setRoad(lane().getRoad());
    merged->setPosition(unit().getPosition());
    // The row is derived from the position, so the position must be set first.
    merged->adoptRowFromPosition();
    lane().getRoad()->addMonster(merged);
    initState(merged);
    enterState(merged, MonsterState::DeadCallBorn, now);
    merged->showEffect(merge.mergeEffect);
    return true;
}

void SwallowStart::onEnter(float /*now*/) {
    takeSlot();
    if (const auto* swallow = skill().configAs<SkillSwallow>()) unit().showEffect(swallow->selfEffect);
}

MonsterState SwallowStart::onTick(float now, float dt) {
    const auto* swallow = skill().configAs<SkillSwallow>();
    if (!swallow) return MonsterState::Idle;

    const Haul haul = pullPartners(MonsterState::BeSwallow, swallow->walkSpeed, now, dt);
    if (haul.arrived == 0) return haul.underWay == 0 ? MonsterState::Idle : MonsterState::Stay;
    // The health must be stored before the change of state, because `SwallowEnd` reads it on
    // entry. If several arrive in one step, the last one's health counts.
    unit().getStateBase(MonsterState::SwallowEnd)->setIntValue(kSwallowAddHealth, haul.lastHealth);
    return continueWith(MonsterState::SwallowEnd);
}

void SwallowStart::onHandOver(MonsterState /*next*/, float now) {
    // Success releases too: partners still on their way go free, while the swallowed one, already
    // in `Escape`, is passed over.
    releasePartners(now);
}

void SwallowEnd::onEnter(float /*now*/) {
    logLine("swallow end");
    takeSlot();
    const auto* swallow = skill().configAs<SkillSwallow>();
    if (!swallow) return;

    unit().showEffect(swallow->swallowEffect);
    const int meal = scaleDamage(getIntValue(kSwallowAddHealth, 0), swallow->percent);
    // The heal stops at full health: a meal of 80 for a unit at 150 of 200 gives 50, which is also
    // the number shown.
    const int gain = std::min(meal, unit().getMaxHealth() - unit().getHealth());
    unit().setHealth(unit().getHealth() + gain);
    showFloatNum(&unit(), gain, FNT_Heal);
}

MonsterState SwallowEnd::onTick(float /*now*/, float /*dt*/) {
    return MonsterState::Idle;
}

}  // namespace lanehold::MonsterFSM
