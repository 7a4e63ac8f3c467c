#pragma once

namespace lanehold {

/// The player's team walks towards +x, the enemy's towards -x. `TT_Both` occurs only in target queries.
enum TeamType : int { TT_Both = -1, TT_Player = 0, TT_Enemy = 1 };

constexpr TeamType getEnemyTeam(TeamType team) {
    return static_cast<TeamType>(1 - team);
}

/// The sign of the team's walk along x.
constexpr int getTeamDirection(TeamType team) {
    return team == TT_Player ? 1 : -1;
}

}  // namespace lanehold
