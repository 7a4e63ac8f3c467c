#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "game/config/TeamType.h"

namespace lanehold {

class Monster;
class ResourceManager;
class RoadNode;
class Trap;
class TrapConfig;

/// The player's newest steerable unit on the lane, or null.
Monster* findHero(RoadNode* road);

/// Turns one action of the player into a change of the battle. Whoever noticed the action has allowed it and pays.
class InputCommand {
public:
    /// Which part of a trap a tap hit.
    enum TouchKind : int { TK_Body = 0, TK_Inert = 1 };

    InputCommand() = delete;

    /// An autoreleased trap with the next id, on no lane yet. Null without a configuration.
    static Trap* createTrap(ResourceManager* resources, const TrapConfig* config, bool unused = false);
    /// Null without a configuration: nothing is then built, and nothing should be paid.
    static Trap* buildTrap(const TrapConfig* config, RoadNode* road, const std::string& spotID, Vec2 position,
                           TeamType team);

    /// One paid summon, which starts the cooldown of the bar's `slot`. False when no unit could be made.
    static bool buildMonster(float now, int monsterIdx, int slot, RoadNode* road);
    /// Free units, without a cooldown. `level` counts from 0.
    static void buildExtraMonster(float now, int monsterIdx, int level, int count, RoadNode* road);

    /// Does whatever a tap does to this kind of trap. True when it now waits to be aimed.
    static bool touchTrap(float now, Trap* trap, int touchKind);
    static void manualDeadCall(float now, Trap* trap);
    static void closeManualDeadCall(float now, Trap* trap);
    /// Raises as many units around the aim as the trap's charge allows, and spends it.
    static void addManualDeadCallMonster(float now, Trap* trap);

    static void touchHeroLeft();
    static void touchHeroRight();
    static void touchHeroSkill(int skillIndex);

    /// The id of the next trap. Never reset, so that no id is used twice in a run.
    static inline int maxTrapID = 0;
};

}  // namespace lanehold
