/*
 * Walks a cursor through the waves, batches and units of a level's wave file. initDynamic places
 * it, isNpcNeedCreate tells when a unit is due, and waitNextNpc counts the unit as sent and times
 * the next; until that call the same unit stays due. A cursor told to await a wave yields nothing
 * until tickWaitAllDead releases it. Rows are looked up afresh at each step, so the caller must
 * pass the same config throughout.
 */
#include "game/battle/LevelController.h"

#include "game/config/LevelConfig.h"
#include "game/core/FakeRandom.h"

namespace lanehold {
namespace {

int followingWave(const LevelConfig::WaveConfig& wave) {
    // Without a list, wave 3 leads to wave 4. Whether that wave exists is found out by the
    // caller's next locate.
    if (wave.nextWave.empty()) return wave.waveNum + 1;
    return wave.nextWave[FakeRandom::randInt(0, static_cast<int>(wave.nextWave.size()) - 1)];
}

}  // namespace

WavePosition LevelController::locate(const WaveDynamic& cursor, const LevelConfig* config) {
    const LevelConfig::WaveConfig* wave = config ? config->getWave(cursor.curWave) : nullptr;
    if (!wave || cursor.curBatch >= static_cast<int>(wave->batches.size())) return {};
    return {wave, &wave->batches[cursor.curBatch]};
}

void LevelController::initDynamic(float now, WaveDynamic& cursor, const LevelConfig* config, int wave) {
    // Fields not named here fall back to their defaults, which clears old batch and unit counts
    // and any wait.
    cursor = {.curWave = wave, .newWave = true, .newBatch = true};
    const WavePosition at = locate(cursor, config);
    cursor.active = at.exists();
    if (!cursor.active) return;
    cursor.nextTime = now + at.batch->waitTime;
    cursor.waitWave = at.wave->bWaitLastWaveDead;
}

bool LevelController::isNpcNeedCreate(float now, WaveDynamic& cursor, const LevelConfig* config, bool& outNewWave,
                                      bool& outNewBatch) {
    const bool due = cursor.active && cursor.waitWave == WaveDynamic::kNoWave && cursor.nextTime < now;
    if (!due || !locate(cursor, config).exists()) return false;
    outNewWave = cursor.newWave;
    outNewBatch = cursor.newBatch;
    cursor.newWave = false;
    return true;
}

bool LevelController::waitNextNpc(float now, WaveDynamic& cursor, const LevelConfig* config) {
    // Taken before the cursor moves, since the finished wave's rows are still needed below to find
    // its end and its successor.
    const WavePosition sent = locate(cursor, config);
    const bool batchEnds = sent.exists() && ++cursor.curEnemy == sent.batch->enemyNum;
    if (batchEnds) {
        cursor.curEnemy = 0;
        ++cursor.curBatch;
        cursor.newBatch = true;
    }
    const bool waveEnds = batchEnds && cursor.curBatch == static_cast<int>(sent.wave->batches.size());
    if (waveEnds) {
        cursor.curBatch = 0;
        cursor.curWave = followingWave(*sent.wave);
        cursor.newWave = true;
    }

    const WavePosition next = locate(cursor, config);
    if (!next.exists()) {
        cursor.curEnemy = 0;
        cursor.active = false;
        return false;
    }
    // A new batch opens after its own waitTime; within a batch the interval applies. At 30, with
    // interval 2 and a next waitTime of 10, the next unit is timed for 32 or 40.
    cursor.nextTime = now + (batchEnds ? next.batch->waitTime : next.batch->interval);
    if (waveEnds) cursor.waitWave = next.wave->bWaitLastWaveDead;
    return true;
}

void LevelController::resetNextTime(float now, WaveDynamic& cursor, const LevelConfig* config) {
    const WavePosition at = locate(cursor, config);
    if (!at.exists()) return;
    cursor.nextTime = now + (cursor.curEnemy == at.batch->enemyNum ? at.batch->waitTime : at.batch->interval);
}

void LevelController::tickWaitAllDead(float now, WaveDynamic& cursor, int aliveCount, const LevelConfig* config) {
    if (cursor.waitWave == WaveDynamic::kNoWave || aliveCount != 0) return;
    cursor.waitWave = WaveDynamic::kNoWave;
    // The delay counts from the release, replacing the time set earlier: with waitTime 5 and a
    // release at 40, the next unit is timed for 45.
    if (const WavePosition at = locate(cursor, config); at.exists()) cursor.nextTime = now + at.batch->waitTime;
}

}  // namespace lanehold
