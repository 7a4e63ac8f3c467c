#pragma once

#include <vector>

#include "game/config/TeamType.h"
#include "game/core/StateMachine.h"

namespace lanehold {

class Monster;
class StrongPoint;

enum StrongPointState : int {
    SPS_None = 0,
    SPS_Normal = 1,
    SPS_Swallow = 2,
    SPS_Full = 3,
    SPS_Close = 4,
    SPS_Stay = 5,
};

/// The state machine of a strong point: it watches, takes units in, and closes when a side has filled its quota.
namespace StrongPointFSM {

/// One state of one site.
class StrongPointStateBase : public stateMachine::State<StrongPoint, StrongPointState, SPS_Stay> {
public:
    /// Hands the state a unit to deal with when it is next entered.
    void queueMonster(int unitID) { queuedUnits_.push_back(unitID); }

protected:
    std::vector<int> takeQueuedMonsters();

private:
    std::vector<int> queuedUnits_;
};

/// Builds the site's states and enters `SPS_None` at time 0.
void initState(StrongPoint* point);
void enterState(StrongPoint* point, StrongPointState state, float now);
void tickState(StrongPoint* point, float now, float dt);
/// Null for a value without a state.
StrongPointStateBase* getState(StrongPoint* point, StrongPointState state);

/// Appends the team's units between x1 and x2 that the site would take, leftmost first and no more than its quota has
/// room for, and returns how many.
int getAdmitMonster(StrongPoint* point, float x1, float x2, TeamType team, std::vector<Monster*>& admitted);
bool isMonsterCanBeSwallow(Monster* unit);

}  // namespace StrongPointFSM
}  // namespace lanehold
