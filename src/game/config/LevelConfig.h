#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/ObjRef.h"
#include "game/config/ConfigRecord.h"
#include "game/config/TeamType.h"

namespace lanehold {

class CSVTable;

/// A wave file: numbered waves of batches, each batch a number of units drawn from a weighted list. The card belt's
/// files have the same form.
class LevelConfig : public ConfigRecord<LevelConfig> {
public:
    /// One row of a batch. The start values stand for a unit that no wave sent.
    struct EnemyConfig {
        std::string name;
        std::string forceSkin;
        int health = 0;
        int attack = 0;
        int attackToMonsterMin = 0;
        int attackToMonsterMax = 0;
        float speedScale = 1;
        float trapScale = 1;
        float cooldownScale = 1;
        float resistanceScale = 1;
        float resistanceScaleForMonster = 0;
        float hitFlySpeedScale = 1;  ///< Factor on the knock-back of traps.
        float probability = 0;       ///< `num` as a share of the batch's total.
        int num = 1;                 ///< The row's weight.
        float dropOutRatio = 1;
        int lv = 1;
        std::string attachEffectName;
    };

    /// A group of enemies of a wave, drawn from its rows one at a time.
    struct BatchConfig {
        /// Draws a row by weight. Null when no row has any.
        const EnemyConfig* getRandomEnemy() const;

        float waitTime = 0;
        int enemyNum = 0;  ///< 0 never ends.
        float interval = 0;
        std::vector<EnemyConfig> enemies;
        std::string talkPath;
        float posInScreen = 0;  ///< Where the camera goes for the talk, as a share of its range.
    };

    /// One wave of a level: its groups, and what starts it and what follows it.
    class WaveConfig : public ConfigRecord<WaveConfig> {
    public:
        static constexpr int kNoWait = -1;

        int waveNum = 0;
        std::vector<int> nextWave;        ///< One of them follows; `waveNum` + 1 when there is none.
        int bWaitLastWaveDead = kNoWait;  ///< The number of a wave whose units must be gone first.
        std::string wavePrompt;
        std::string wavePromptImage;
        std::string wavePromptAnimName;
        std::vector<BatchConfig> batches;  ///< A wave read from a file has at least one.
        float waveBornPos = 1;             ///< 0 is the level's left born point, 1 its right one.
        TeamType waveTeam = TT_Enemy;
    };

    /// Null when the file has no such wave.
    const WaveConfig* getWave(int waveNum) const;

    std::map<int, ObjRef<WaveConfig>> waves;
};

/// A batch that opens without an enemy is logged and left out. A wave that opens without a batch is logged and ends the
/// reading with false; the waves before it stay.
bool loadLevelConfig(const CSVTable& table, LevelConfig* config);
// Both return the first row after what they read.
int loadWaveConfig(const CSVTable& table, int row, LevelConfig::WaveConfig* wave);
int loadBatchConfig(const CSVTable& table, int row, int waveNum, LevelConfig::BatchConfig* batch);

}  // namespace lanehold
