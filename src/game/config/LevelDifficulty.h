#pragma once

namespace lanehold {

enum LevelDifficulty : int { LD_Easy = 0, LD_Normal = 1, LD_Hard = 2 };

inline constexpr int kLevelDifficultyCount = 3;

/// One number for a level: the key of the tables that hold rows of many levels.
constexpr int levelKey(int bigLevel, int smallLevel, int difficulty) {
    // Wide arithmetic: the numbers come straight from table cells.
    return static_cast<int>(bigLevel * 10000LL + smallLevel * 10LL + difficulty);
}

}  // namespace lanehold
