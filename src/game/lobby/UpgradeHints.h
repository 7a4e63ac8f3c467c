#pragma once

namespace lanehold {

class PlayerInfo;

// Whether the lobby should call the player to the level-up screen: some level is both open and affordable.
// Cooldowns do not count.

bool canAffordSoldierUpgrade(const PlayerInfo& profile);
bool canAffordBuildingUpgrade(const PlayerInfo& profile);

}  // namespace lanehold
