#pragma once

#include "game/config/LevelConfig.h"

namespace lanehold {

/// A cursor that walks a wave file against the battle clock. It holds no pointer to its file.
struct WaveDynamic {
    static constexpr int kNoWave = -1;

    void reset() { *this = {}; }

    int curWave = 1;
    int curBatch = 0;
    /// Units already sent in the current batch.
    int curEnemy = 0;
    /// The next unit is due once the clock has passed this.
    float nextTime = 0;
    bool active = true;
    /// The wave whose units must be gone before the cursor goes on.
    int waitWave = kNoWave;
    bool newWave = false;
    /// Stays set: a batch's first unit is told by `curEnemy`.
    bool newBatch = false;
};

/// The rows that a cursor stands on: both or neither.
struct WavePosition {
    bool exists() const { return batch != nullptr; }

    const LevelConfig::WaveConfig* wave = nullptr;
    const LevelConfig::BatchConfig* batch = nullptr;
};

/// Moves a wave cursor. One that comes to a missing file, wave or batch goes inactive.
class LevelController {
public:
    static WavePosition locate(const WaveDynamic& cursor, const LevelConfig* config);
    static void initDynamic(float now, WaveDynamic& cursor, const LevelConfig* config, int wave);
    /// Whether a unit is due. Only then are the outputs written, and a new wave is reported only once.
    static bool isNpcNeedCreate(float now, WaveDynamic& cursor, const LevelConfig* config, bool& outNewWave,
                                bool& outNewBatch);
    /// Steps past a sent unit. False when the file is exhausted.
    static bool waitNextNpc(float now, WaveDynamic& cursor, const LevelConfig* config);
    /// Puts the due unit off by one step.
    static void resetNextTime(float now, WaveDynamic& cursor, const LevelConfig* config);
    /// Releases a waiting cursor once none of the awaited wave is alive.
    static void tickWaitAllDead(float now, WaveDynamic& cursor, int aliveCount, const LevelConfig* config);
};

}  // namespace lanehold
