#pragma once

#include "game/config/TeamType.h"

namespace lanehold {

class LevelAction;
class LevelActionConfig;
class LevelActionItem;
class RoadNode;

/// Whether the item is neither used up nor cooling down.
bool isCanActive(float now, const LevelActionItem* item);

/// Both ends lie outside.
constexpr bool isInRange(float value, float low, float high) {
    return low < value && value < high;
}

/// Feeds the battle's events to the level's triggers and fires their waves. A null action list is ignored.
class LevelActionController {
public:
    static void initLevelAction(LevelAction* action, const LevelActionConfig* config);

    /// After a unit's hit on a building of `team`.
    static void onDecFoundationHealth(float now, LevelAction* action, int oldHealth, int newHealth, int maxHealth,
                                      TeamType team);
    /// After each step of a living unit.
    static void onMonsterMove(float now, LevelAction* action, float oldX, float newX, RoadNode* road, TeamType team,
                              int career);
    static void onPayContinueGame(float now, LevelAction* action);
    static void onTime(float now, LevelAction* action);

    /// Starts the wave of every item whose trigger is active.
    static void tickAction(float now, LevelAction* action);
};

}  // namespace lanehold
