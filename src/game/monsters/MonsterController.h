#pragma once

#include "game/config/TeamType.h"

namespace lanehold {

class AvatarSkeleton;
class ConfigManager;
class Monster;
class ResourceManager;
class RoadNode;
class MonsterConfig;
class PresetMonsterConfig;

/// Makes units, does their per-frame work and keeps the summon bar in step with the summon slots.
/// A new unit is autoreleased and on no lane: the caller places it and starts its state machine within the frame.
class MonsterController {
public:
    MonsterController() = delete;

    /// The id of the next unit. Never reset, so ids are unique for the whole run.
    static inline int maxMonsterID = 0;

    /// A summoned unit of that monster index and level (from 0), facing +x. Null when any of its rows is missing.
    static Monster* createMonster(int index, int level, ConfigManager* configs, ResourceManager* resources,
                                  TeamType team);
    /// A unit without team, direction or health bar: those are the caller's to set.
    static Monster* createNpc(const MonsterConfig* config, AvatarSkeleton* avatar);
    /// The same with the body that the row names. Null for a null row and when the avatar row is missing.
    static Monster* createNpc(const MonsterConfig* config);
    /// Null for a null row and when the avatar row is missing. The walk height is the caller's to set.
    static Monster* createMergeMonster(const MonsterConfig* config, TeamType team, int level);
    /// Places the units that a level starts with.
    static void addPresetNpc(float now, const PresetMonsterConfig* preset, RoadNode* road);

    /// Runs the turn, poison and heal timers of the unit's status effects.
    static void tickMonsterSpecialEffect(float now, Monster* unit);
    static void tickState(float now, float dt, Monster* unit);
    static void tickMonsterMove(float /*now*/, float /*dt*/, Monster* /*unit*/) {}

    /// Counts a death for the kill goal of the side opposite the victim's home team.
    static void countKill(const Monster* victim);
    /// The same for the player's goal or the enemy's, whichever side the victim was made for.
    static void countKill(const Monster* victim, bool byPlayer);

    /// Shows each summon slot's cooldown on the bar.
    static void tickMonsterBuild(float now);
    /// Fills the bar's slots for this battle.
    static void updataMonsterUI();
};

}  // namespace lanehold
