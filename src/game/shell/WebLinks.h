#pragma once

namespace lanehold {

// The two addresses are settings, read from the environment. An empty one opens nothing.

/// LANEHOLD_TITLE_URL
void openTitleLink();
/// LANEHOLD_MORE_GAMES_URL
void openMoreGamesLink();

}  // namespace lanehold
