#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/core/StateMachine.h"
#include "game/monsters/MonsterState.h"

namespace lanehold {

class Monster;

/// The state machine that drives every unit. A unit owns one object of each state and points at the current one.
namespace MonsterFSM {

/// Names of the values that a state is handed just before it is entered.
inline constexpr std::string_view kSkillIndex = "skillIndex";
inline constexpr std::string_view kSwallowAddHealth = "swallowAddHealth";

/// One state of one unit.
class StateBase : public stateMachine::State<Monster, MonsterState, MonsterState::Stay> {
public:
    /// Follows `onExit`. A state that holds something together with the states after it (a place in a barrack, the
    /// partners of a merge) lets go of it here when `next` does not carry it on.
    virtual void onHandOver(MonsterState /*next*/, float /*now*/) {}

    /// Named values stay on the state after it is left.
    int getIntValue(std::string_view name, int fallback) const;
    void setIntValue(std::string_view name, int value);

private:
    std::map<std::string, int, std::less<>> values_;
};

/// Builds the unit's states and enters `Idle`.
void initState(Monster* unit);

/// Switches without asking `isCanTransform`; entering the current state leaves and enters it again. Callers skip a
/// unit that `isDeadOrEscaping`, which this would bring back into the battle.
void enterState(Monster* unit, MonsterState state, float now);

/// One frame: the current state's step, the switch it or the unit's death asks for, barrack alerts, effect expiry.
void tickState(Monster* unit, float now, float dt);

/// Null for a value that names no state.
StateBase* getState(Monster* unit, MonsterState state);

/// A wind-up shrugs off a flinch, the dead can only leave, and a leaving unit stays leaving.
bool isCanTransform(MonsterState from, MonsterState to);

/// Whether a unit inside a barrack must come out: everyone on alert, all but the guards once the door is closed.
bool isNeedOutFromBarrack(Monster* unit);

}  // namespace MonsterFSM
}  // namespace lanehold
