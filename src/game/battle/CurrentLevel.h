#pragma once

#include <string>

#include "game/config/LevelAttributeConfig.h"

namespace lanehold {

inline constexpr const char* kLobbyMusic = "backgroundmusic.mp3";
inline constexpr float kMusicFadeSeconds = 1.0f;

/// The row of the level that the profile has chosen, or null.
const LevelAttributeItem* findCurrentLevelRow();
/// Whether the chosen level has a row and a lane. Logs what is missing.
bool isCurrentLevelPlayable();

/// The row bound to the battle. There is one from the first level start on.
const LevelAttributeItem& levelRow();
/// Whether the battle deals cards instead of offering the summon bar.
bool isCardLevel();

/// The stages of the first chapter that teach summoning and building.
inline constexpr int kSummonTutorialStage = 1;
inline constexpr int kTrapTutorialStage = 2;

/// Whether the chosen level is this stage of the first chapter at the first difficulty, where the tutorials run.
bool isTutorialStage(int stage);
/// Whether the trap tutorial is still to come or under way. It goes by the stage's number alone.
bool isTrapTutorialPending();

}  // namespace lanehold
