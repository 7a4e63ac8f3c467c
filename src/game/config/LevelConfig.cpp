/*
 * Builds a level's waves from a table in which a wave, its batches and their enemies share
 * consecutive rows. `loadLevelConfig` walks the waves, `loadWaveConfig` the batches of one wave,
 * and `loadBatchConfig` the enemies of one batch. Each gets the row to start from and returns or
 * takes over the first row left unread, so the row number is the only reading position. Once a
 * batch is complete its weights become shares, which `getRandomEnemy` later uses to draw a unit.
 */
#include "game/config/LevelConfig.h"

#include <string_view>

#include "engine/base/Log.h"
#include "game/config/Lookup.h"
#include "game/config/TableRow.h"
#include "game/core/FakeRandom.h"

namespace lanehold {

namespace {

void logFormatError(const CSVTable& table) {
    logLine("read level config error:%s", table.getName().c_str());
}

/// An empty cell repeats the number above it.
bool continues(const TableRow& cells, std::string_view column, int number) {
    return !cells.has(column) || cells.integer(column) == number;
}

// The batch number must be written out here, while the wave number may be left empty. A row that
// carries another wave number ends the current wave.
bool opensBatchOfWave(const TableRow& cells, int waveNum) {
    return cells.has("batchNum") && continues(cells, "waveNum", waveNum);
}

// A row that repeats the batch number belongs to the batch just like one that leaves it empty. A
// row without an enemy name ends the batch in either case.
bool isEnemyOfBatch(const TableRow& cells, int waveNum, int batchNum) {
    return cells.has("enemy.name") && continues(cells, "batchNum", batchNum) && continues(cells, "waveNum", waveNum);
}

/// Steps over a row that opens a batch without an enemy, and over the unnumbered rows that hang from it: left
/// standing, they would end the whole file.
int skipBatch(const CSVTable& table, int row) {
    const auto hangs = [](const TableRow& cells) {
        return cells.has("enemy.name") && !cells.has("batchNum") && !cells.has("waveNum");
    };
    // The opening row is passed without a test, since the caller has already found it to lack an
    // enemy. With batch 2 lacking an enemy, then an unnumbered enemy row, then batch 3, the result
    // is the row of batch 3.
    ++row;
    while (hangs({table, row})) ++row;
    return row;
}

LevelConfig::EnemyConfig readEnemy(const TableRow& cells) {
    LevelConfig::EnemyConfig enemy;
    cells.read(enemy.name, "enemy.name");
    // The cell is read as a real number and cut to a whole one, so 2.9 weighs 2 and 0.5 weighs
    // nothing.
    enemy.num = static_cast<int>(cells.real("enemy.num"));
    cells.read(enemy.dropOutRatio, "enemy.dropOutRatio");
    cells.read(enemy.lv, "lv");
    cells.read(enemy.forceSkin, "forceSkin");
    cells.read(enemy.attachEffectName, "attachEffectName");
    cells.read(enemy.health, "health");
    cells.read(enemy.attack, "attack");
    cells.read(enemy.attackToMonsterMin, "attackToMonsterMin");
    cells.read(enemy.attackToMonsterMax, "attackToMonsterMax");
    cells.read(enemy.speedScale, "speedScale");
    cells.read(enemy.trapScale, "trapScale");
    cells.read(enemy.cooldownScale, "cooldownScale");
    cells.read(enemy.resistanceScale, "resistanceScale");
    // The fallback here is 1, although the field itself starts at 0 for a unit that no wave sent.
    cells.read(enemy.resistanceScaleForMonster, "resistanceScaleForMonster", 1.0f);
    cells.read(enemy.hitFlySpeedScale, "hitFlySpeedScale");
    return enemy;
}

void shareOutWeights(std::vector<LevelConfig::EnemyConfig>& enemies) {
    float total = 0;
    for (const auto& enemy : enemies) total += static_cast<float>(enemy.num);
    for (auto& enemy : enemies) enemy.probability = total < 1 ? 0 : static_cast<float>(enemy.num) / total;
}

}  // namespace

// Walks the rows and takes each share off the roll until the rest falls within one. With shares
// 0.25 and 0.75, a roll of 0.6 passes the first row, leaves 0.35 and picks the second. The result
// points into `enemies`, so it holds only as long as that list is unchanged.
const LevelConfig::EnemyConfig* LevelConfig::BatchConfig::getRandomEnemy() const {
    float roll = FakeRandom::randFloat(0, 1);
    for (const EnemyConfig& enemy : enemies) {
        if (roll < enemy.probability) return &enemy;
        roll -= enemy.probability;
    }
    return nullptr;
}

const LevelConfig::WaveConfig* LevelConfig::getWave(int waveNum) const {
    return findRecord(waves, waveNum);
}

bool loadLevelConfig(const CSVTable& table, LevelConfig* config) {
    int row = CSVTable::kFirstDataRow;
    while (TableRow(table, row).has("waveNum")) {
        LevelConfig::WaveConfig* wave = LevelConfig::WaveConfig::create();
        const int next = loadWaveConfig(table, row, wave);
        // No row was used up because the wave's first row has no batch number. Going on would read
        // the same row forever.
        if (next == row) {
            logFormatError(table);
            return false;
        }
        // A wave ends up empty when all its batches opened without an enemy. If a wave number
        // turns up again later in the file, the later wave takes the place of the earlier one.
        if (!wave->batches.empty()) config->waves[wave->waveNum] = wave;
        row = next;
    }
    return true;
}

int loadWaveConfig(const CSVTable& table, int row, LevelConfig::WaveConfig* wave) {
    const TableRow cells(table, row);
    cells.read(wave->waveNum, "waveNum");
    cells.read(wave->bWaitLastWaveDead, "bWaitLastWaveDead");
    cells.read(wave->wavePrompt, "wavePrompt");
    cells.read(wave->wavePromptImage, "wavePromptImage");
    cells.read(wave->wavePromptAnimName, "wavePromptAnimName");
    cells.read(wave->waveBornPos, "waveBornPos", 1.0f);
    cells.read(wave->waveTeam, "waveTeam", TT_Enemy);
    cells.readBarList(wave->nextWave, "nextWave");

    // Every pass moves at least one row on: the row that opens a batch is also its first enemy,
    // and a batch without one is skipped.
    while (opensBatchOfWave({table, row}, wave->waveNum)) {
        if (TableRow(table, row).has("enemy.name")) {
            row = loadBatchConfig(table, row, wave->waveNum, &wave->batches.emplace_back());
        } else {
            logFormatError(table);
            row = skipBatch(table, row);
        }
    }
    return row;
}

int loadBatchConfig(const CSVTable& table, int row, int waveNum, LevelConfig::BatchConfig* batch) {
    const TableRow cells(table, row);
    cells.read(batch->waitTime, "batch.waitTime");
    cells.read(batch->enemyNum, "batch.enemyNum");
    cells.read(batch->interval, "batch.interval");
    cells.read(batch->talkPath, "talkPath");
    cells.read(batch->posInScreen, "posInScreen");

    // The number is fixed from the opening row, and so are the batch's own settings above. With
    // batch cells 1, empty, 2, the first two rows form the batch and the third is returned.
    const int batchNum = cells.integer("batchNum");
    for (; isEnemyOfBatch({table, row}, waveNum, batchNum); ++row) batch->enemies.push_back(readEnemy({table, row}));
    shareOutWeights(batch->enemies);
    return row;
}

}  // namespace lanehold
