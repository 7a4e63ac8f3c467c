#pragma once

#include <string>
#include <vector>

#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "support/EngineTest.h"

namespace lanehold {

/// The real scene and battle layer over a handful of tables, without any screen. The lane is 1920 long, with a camp at
/// each end, two free spots and the skill building "flame". A test edits the tables it cares about, then calls `start`.
class BattleTest : public EngineTest {
protected:
    /// A stage that has neither a tutorial nor the pre-battle selection.
    static constexpr int kPlainStage = 3;

    explicit BattleTest(Size pixels = View::kDefaultDesignSize);

    /// `rows` follow the line of column names and as many blank header rows as the table has.
    void writeTable(const std::string& path, const std::string& columns, const std::vector<std::string>& rows,
                    int firstDataRow = 2);
    /// Rows of: wave, awaited wave, team, born position, batch, wait, count, interval, unit, talk, talk position.
    void writeWaves(const std::vector<std::string>& rows);

    /// Loads the tables and a new profile, and arrives in the lobby.
    void launch();
    /// Launches if need be, and plays up to the first running frame.
    void start(int stage = kPlainStage);
    void runUntil(LevelState state);
    void runToClock(float time);

    LevelScene& levelScene() { return *LevelScene::shared(); }
    RoadLevelLayer& battle() { return *RoadLevelLayer::shared(); }
    RoadNode& road() { return *battle().getRoad(); }
    std::vector<Monster*> units(TeamType team = TT_Both);
    std::vector<Trap*> traps();
    /// Builds a row of the trap table on the free spot "9", at (500, 200).
    Trap* build(const std::string& name);

private:
    void writeLevels();
    void writeUnits();
    void writeTraps();
};

}  // namespace lanehold
