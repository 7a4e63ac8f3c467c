/*
 * Runs each unit through its states. A unit gets one object for every state, stored under the
 * state's value, and one of them is current. Each frame the current state makes its step and names
 * the state it wants, death or leaving the lane may overrule that, and the switch goes through
 * leave, hand over and enter. The frame ends with barrack alerts and the removal of expired
 * effects. The states must be built before a unit is ticked.
 */
#include "game/monsters/MonsterFSM.h"

#include <cstddef>

#include "engine/base/Log.h"
#include "game/battle/LevelActionController.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/combat/SpecialEffect.h"
#include "game/combat/Trap.h"
#include "game/monsters/Monster.h"
#include "game/monsters/WalkDecisions.h"
#include "game/monsters/states/AttackStates.h"
#include "game/monsters/states/BarrackStates.h"
#include "game/monsters/states/CastStates.h"
#include "game/monsters/states/DeathStates.h"
#include "game/monsters/states/FallStates.h"
#include "game/monsters/states/HeroStates.h"
#include "game/monsters/states/MoveStates.h"
#include "game/monsters/states/PullStates.h"

namespace lanehold::MonsterFSM {
namespace {

void reportMove(Monster& unit, float oldX, float now) {
    const RoadLevelLayer* battle = RoadLevelLayer::shared();
    // Without a battle layer there are no level actions to tell, so the move goes unreported.
    if (!battle) return;
    LevelActionController::onMonsterMove(now, battle->getLevelAction(), oldX, unit.getPositionX(),
                                         unit.getContainer()->getRoad(), unit.getTeamID(), unit.getCarrer());
}

/// Death and the lane's ends overrule what the state asked for.
MonsterState chooseNext(const Monster& unit, MonsterState asked) {
    // Dead to Dead is refused by isCanTransform, so a unit already in that state is not sent into
    // it again each frame and its own request counts. Death is tested first and so beats leaving
    // the lane.
    if (unit.isDead() && isCanTransform(unit.getState(), MonsterState::Dead)) return MonsterState::Dead;
    return unit.isOffLane() ? MonsterState::Escape : asked;
}

bool hasExpired(const SpecialEffectInfo& effect, int sourceID, const Monster& unit, float now) {
    switch (effect.attachType) {
        case ATT_Timed: return now > effect.endTime;
        case ATT_InRange: {
            // The effect lasts while its trap is on the lane, is not waiting and has the unit in
            // its active area. That area is relative to the trap, hence the subtraction: a unit at
            // x 530 and a trap at 500 test x 30.
            const Trap* trap = unit.getContainer()->findTrap(sourceID);
            return !trap || trap->getState() == TS_Waiting ||
                   !trap->getLocalActiveRect().contains(unit.getPosition() - trap->getPosition());
        }
    }
    // Any other kind of effect does not expire here and stays until something else removes it.
    return false;
}

}  // namespace

int StateBase::getIntValue(std::string_view name, int fallback) const {
    // The map's transparent comparison allows a search by string view without building a string.
    const auto found = values_.find(name);
    return found == values_.end() ? fallback : found->second;
}

void StateBase::setIntValue(std::string_view name, int value) {
    values_.insert_or_assign(std::string(name), value);
}

void initState(Monster* unit) {
    const auto add = [unit](MonsterState value, StateBase* state) {
        state->bind(unit, value);
        // The state's value is its index in the unit's table, which is how getState finds it
        // again.
        unit->getStateMap()[static_cast<std::size_t>(value)] = state;
    };
    // Cleared first, so that entering Idle below does not call the exit hooks of a state from an
    // earlier setup.
    unit->setCurrentState(nullptr);
    // Each state that a unit can be sent to needs a line here; entering one that was not added
    // fails the check in enterState.
    add(MonsterState::Idle, Idle::create());
    add(MonsterState::Walk, Walk::create());
    add(MonsterState::Escape, Escape::create());
    add(MonsterState::Dead, Dead::create());
    add(MonsterState::WaitAttack, WaitAttack::create());
    add(MonsterState::BeforeAttack, BeforeAttack::create());
    add(MonsterState::AfterAttack, AfterAttack::create());
    add(MonsterState::WalkToNpc, WalkToNpc::create());
    add(MonsterState::Injury, Injury::create());
    add(MonsterState::InjurySerious, InjurySerious::create());
    add(MonsterState::FalldownMinor, FalldownMinor::create());
    add(MonsterState::StandUpMinor, StandUpMinor::create());
    add(MonsterState::FalldownSerious, FalldownSerious::create());
    add(MonsterState::BombFalldown, BombFalldown::create());
    add(MonsterState::StandupSerious, StandupSerious::create());
    add(MonsterState::FlyStand, FlyStand::create());
    add(MonsterState::FlyStandSlide, FlyStandSlide::create());
    add(MonsterState::CastStart, CastStart::create());
    add(MonsterState::Casting, Casting::create());
    add(MonsterState::CastingWalk, CastingWalk::create());
    add(MonsterState::CastEnd, CastEnd::create());
    add(MonsterState::BeMerge, BeMerge::create());
    add(MonsterState::Merge, Merge::create());
    add(MonsterState::MergeEnd, MergeEnd::create());
    add(MonsterState::BeSwallow, BeSwallow::create());
    add(MonsterState::SwallowStart, SwallowStart::create());
    add(MonsterState::SwallowEnd, SwallowEnd::create());
    add(MonsterState::InBarrackWalk, InBarrackWalk::create());
    add(MonsterState::InBarrackStand, InBarrackStand::create());
    add(MonsterState::Sleep, Sleep::create());
    add(MonsterState::DeadCallBorn, DeadCallBorn::create());
    add(MonsterState::HeroMoveBackward, HeroMoveBackward::create());
    add(MonsterState::HeroMoveForward, HeroMoveForward::create());
    add(MonsterState::HeroStand, HeroStand::create());
    add(MonsterState::WalkBack, WalkBack::create());
    add(MonsterState::StayDefense, StayDefense::create());
    add(MonsterState::BackToPos, BackToPos::create());
    // No clock is passed in, so Idle starts at time 0. Callers that want another state enter it
    // afterwards with the real time.
    enterState(unit, MonsterState::Idle, 0);
}

void enterState(Monster* unit, MonsterState state, float now) {
    StateBase* next = getState(unit, state);
    // A missing state leaves the unit in the one it has, with no hook called.
    if (!softAssert(next, "the unit has no such state")) return;
    if (StateBase* current = unit->getCurrentState()) {
        // Both hooks run while the old state is still the current one, and onHandOver learns which
        // state follows. The pointer moves before onEnter, so code called from there already sees
        // the new state.
        current->onExit();
        current->onHandOver(state, now);
    }
    unit->setCurrentState(next);
    next->onEnter(now);
}

void tickState(Monster* unit, float now, float dt) {
    // Read before the step, because the step may move the unit and the report needs both ends.
    const float oldX = unit->getPositionX();
    const MonsterState asked = unit->getCurrentState()->onTick(now, dt);
    if (!unit->isDead()) reportMove(*unit, oldX, now);
    // Chosen after the step, so a death during the step takes effect in the same frame. Stay means
    // that no switch happens.
    if (const MonsterState next = chooseNext(*unit, asked); next != MonsterState::Stay) enterState(unit, next, now);

    testAndAlertBarrack(now, unit->getContainer(), unit->getPositionX());
    // Runs after the switch and for dead units too. Going through the unit lets each removed
    // effect have its hook.
    unit->clearSpecialEffect(
        [&](int sourceID, const SpecialEffectInfo* effect) { return hasExpired(*effect, sourceID, *unit, now); });
}

StateBase* getState(Monster* unit, MonsterState state) {
    return unit->getStateBase(state);
}

bool isCanTransform(MonsterState from, MonsterState to) {
    switch (from) {
        case MonsterState::BeforeAttack:
        // Only the flinch is blocked: a unit in BeforeAttack can still go to Dead.
        case MonsterState::CastStart: return to != MonsterState::Injury;
        case MonsterState::Dead: return to == MonsterState::Escape;
        case MonsterState::Escape: return false;
        default: return true;
    }
}

}  // namespace lanehold::MonsterFSM
