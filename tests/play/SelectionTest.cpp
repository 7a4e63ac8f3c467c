// The choice of buildings and creatures before a battle.

#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/layout/TimelineManager.h"
#include "engine/scene/Sprite.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/Trap.h"
#include "game/config/MonsterConfig.h"
#include "game/hud/HUD.h"
#include "game/hud/HandySelectCell.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/shoudongxuanze.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerBattleData.h"
#include "game/profile/PlayerInfo.h"
#include "game/support/Sight.h"
#include "game/upgrades/LockPayLayer.h"
#include "pilot/BattlePlayer.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using Side = shoudongxuanze::Side;

// Each test plays through the real lobby and choice window, then checks the window's lineup, the
// battle's name lists and the saved profile against one another. Cells are addressed by index, and
// index 0 on the trap side is the camp.
class Selection : public testing::Test {
protected:
    static constexpr int kFirstStageWithAChoice = 6;

    // Runs after each test body, so an engine assertion that failed on the way fails the test even
    // if its own expectations held.
    void TearDown() override { EXPECT_EQ(failedAssertionCount(), 0); }

    static shoudongxuanze& window() { return *shoudongxuanze::share(); }
    static const Side& traps() { return window().getTrapSide(); }
    static const Side& soldiers() { return window().getSoldierSide(); }

    static int countFilledSlots(const Side& side) {
        // A slot counts as filled when its first child is there and visible; an emptied slot may
        // keep a hidden child.
        return static_cast<int>(std::ranges::count_if(side.slots, [](const Sprite* slot) {
            return !slot->getChildren().empty() && slot->getChildren().front()->isVisible();
        }));
    }

    // Short-circuits, so the first step that fails ends the chain and the caller's ASSERT_TRUE
    // stops the test. The wins are set through the callback given to goToLobby, before the stage
    // is started.
    bool open(int stagesWon) {
        return goToLobby(pilot, [stagesWon] { winStages(stagesWon); }) && startStage(pilot, kFirstStageWithAChoice) &&
               pilot.runUntil([] { return window().isVisible(); }, 5);
    }

    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper: the
    // remaining taps are skipped, but the calling test goes on.
    void tapCells(const Side& side, std::initializer_list<int> indices) {
        for (const int index : indices) {
            // The table gives no cell for an index scrolled out of view, so a test must scroll
            // there first.
            const TableViewCell* cell = side.table->cellAtIndex(index);
            ASSERT_TRUE(cell) << "cell " << index << " is out of view";
            pilot.tap(cell->convertToWorldSpace({42, 41}));
        }
    }

    // Declared before the pilot, so it is constructed first and destroyed last.
    LogCapture log;
    Pilot pilot{{.pixels = {854, 640}}};
};

// Traps hold four and soldiers five, so the last tap on each side, trap 5 and soldier 0, changes
// nothing. The lineup keeps the order of the taps, not of the cells.
TEST_F(Selection, CellsFillTheSlotsUpToTheLimitAndCellsOrSlotsEmptyThem) {
    ASSERT_TRUE(open(20));
    tapCells(traps(), {3, 1, 2, 4, 5});
    tapCells(soldiers(), {5, 4, 3, 2, 1, 0});
    EXPECT_THAT(traps().lineup.getChosen(), ElementsAre(3, 1, 2, 4));
    EXPECT_THAT(soldiers().lineup.getChosen(), ElementsAre(5, 4, 3, 2, 1));

    // Traps go from 3, 1, 2, 4 to 3, 2, 4 as the chosen cell is tapped again, and the slots close
    // up. Slot 0 then drops 3, leaving 2 and 4, so slot 3 is empty and its tap does nothing. On
    // the other side slot 1 holds soldier 4, which leaves 5, 3, 2, 1.
    tapCells(traps(), {1});
    pilot.tap(centreOf(*traps().slots[0]));
    pilot.tap(centreOf(*traps().slots[3]));
    pilot.tap(centreOf(*soldiers().slots[1]));
    EXPECT_THAT(battle().getRoadSeletedTraps(), ElementsAre("thumper", "flame"));
    EXPECT_THAT(battle().getRoadSeletedSoldier(), ElementsAre("shell", "boar", "thorn", "stump"));
    EXPECT_EQ(countFilledSlots(traps()), 2);
    EXPECT_EQ(countFilledSlots(soldiers()), 4);
}

// The camp stands in every battle: chosen, it would only keep a building out.
TEST_F(Selection, TheCampShowsItsLevelButTakesNoSlotEvenFromASavedChoice) {
    ASSERT_TRUE(goToLobby(pilot, [] { winStages(20); }));
    PlayerInfo& profile = *PlayerInfo::shared();
    profile.findTrapRecord("camp")->level = 3;
    profile.handTrapIdxs = {5, 0, 6, 7};
    profile.roadSeletedTraps = {"stakes", "camp", "hive", "lodge"};
    // Has to follow the edits to the profile, since it cleans what is stored there: index 0 and
    // the name "camp" go, and the others keep their order.
    window().postLoaded();
    EXPECT_THAT(profile.handTrapIdxs, ElementsAre(5, 6, 7));
    EXPECT_THAT(profile.roadSeletedTraps, ElementsAre("stakes", "hive", "lodge"));

    ASSERT_TRUE(startStage(pilot, kFirstStageWithAChoice));
    ASSERT_TRUE(pilot.runUntil([] { return window().isVisible(); }, 5));
    // Three of the four slots are taken, so the camp is turned away for what it is and not for
    // lack of room.
    window().pushNewUnlockTraps({"camp"});
    EXPECT_THAT(battle().getRoadSeletedTraps(), ElementsAre("stakes", "hive", "lodge"));
    EXPECT_EQ(countFilledSlots(traps()), 3);
    EXPECT_THAT(sight::texts(*traps().table->cellAtIndex(0)), ElementsAre("3"));
    tapCells(traps(), {0});
    EXPECT_FALSE(traps().lineup.isChosen(0));
    // Trap 4 takes the last slot, so the camp is now tapped with the side full as well.
    tapCells(traps(), {4, 0});
    // A soldier is needed too, because the continue button refuses a side with nothing chosen.
    tapCells(soldiers(), {0});
    EXPECT_THAT(traps().lineup.getChosen(), ElementsAre(5, 6, 7, 4));

    ASSERT_TRUE(tapButton(pilot, "onClickContinue"));
    ASSERT_TRUE(pilot.runUntil([] { return battle().isInGame(); }, 5));
    std::vector<std::string> built;
    // The order of building does not matter here, but the player's traps must be exactly the four
    // chosen.
    battle().getRoad()->forEachTrap([&](Trap* trap) {
        if (trap->getTeamID() == TT_Player) built.push_back(trap->getUpgradeID());
    });
    EXPECT_THAT(built, testing::UnorderedElementsAre("stakes", "hive", "lodge", "flame"));
}

TEST_F(Selection, BehindTheChoiceTheBattleScreensShowTheirOwnBattleNotTheOneBefore) {
    ASSERT_TRUE(goToLobby(pilot, [] { winStages(20); }));
    ASSERT_TRUE(startStage(pilot, 9));
    // A fight is played and left first, so that the screens have something of an earlier battle to
    // show.
    BattlePlayer player(pilot, Tactics::plain(9));
    ASSERT_TRUE(player.fight(20));
    ASSERT_TRUE(player.leave());

    ASSERT_TRUE(startStage(pilot, 10));
    ASSERT_TRUE(pilot.runUntil([] { return window().isVisible(); }, 5));
    // The battle before ran on a clock towards a gathering; this one has neither, and one boss to fell.
    EXPECT_THAT(sight::texts(*HUD::shared()),
                testing::UnorderedElementsAre("0/1", std::to_string(LevelScene::shared()->getDiamond())));

    const PlayerBattleData& sap = *BattleLevelDataManager::shared()->getPlayerBattleData();
    MonsterBar& bar = *MonsterBar::shared();
    // The bar's two texts are the present amount and, after a slash, the limit, both read from the
    // current battle's data.
    EXPECT_THAT(sight::texts(bar),
                ElementsAre(std::to_string(sap.getBattleRes()), "/" + std::to_string(sap.getBattleResLimit())));
    for (int slot = 0; slot < MonsterBar::kSlotCount; ++slot)
        EXPECT_FALSE(bar.getSlot(slot).base->isVisible()) << "slot " << slot;
}

TEST_F(Selection, ADragScrollsWithoutChoosingAndAChoiceKeepsThePlace) {
    ASSERT_TRUE(open(20));
    // Cell 8 must start out of view, or choosing it later would not prove that the drag scrolled.
    ASSERT_FALSE(traps().table->cellAtIndex(8));
    // The drag starts on a cell that could be chosen, so a press mistaken for a tap would show up
    // in the lineup.
    const Vec2 from = traps().table->cellAtIndex(6)->convertToWorldSpace({42, 41});
    pilot.drag(from, from - Vec2{300, 0}, 0.4f);
    pilot.run(1);
    EXPECT_THAT(traps().lineup.getChosen(), ElementsAre());

    // Taken after the scroll; if choosing a cell sent the table back to its start, the offsets
    // would differ.
    const Vec2 offset = traps().table->getContentOffset();
    tapCells(traps(), {8});
    EXPECT_THAT(battle().getRoadSeletedTraps(), ElementsAre("totem"));
    EXPECT_EQ(traps().table->getContentOffset(), offset);
}

TEST_F(Selection, AnEmptySideIsRefusedAndTheChoiceOrdersTheBarAndOutlastsARestart) {
    ASSERT_TRUE(open(5));
    tapCells(traps(), {1});
    ASSERT_TRUE(tapButton(pilot, "onClickContinue"));
    // The battle stays in the choice, only the empty side is lit, and the trap already picked is
    // not yet saved to the profile.
    EXPECT_EQ(battle().getLevelState(), LS_HandSelect);
    EXPECT_FALSE(traps().light->isVisible());
    EXPECT_TRUE(soldiers().light->isVisible());
    EXPECT_EQ(window().getAnimManager()->runningName(), "tishidonghua");
    EXPECT_THAT(PlayerInfo::shared()->handTrapIdxs, ElementsAre());

    // Tapped against the cells' order on purpose: soldier 1 comes first, so the bar's slot 0 must
    // summon the stump.
    tapCells(soldiers(), {1, 0});
    // The second pass taps no cells. It continues with what the restart put back in the slots, so
    // it fails if the choice or its order was lost.
    for (const char* battleName : {"first", "restarted"}) {
        SCOPED_TRACE(battleName);
        ASSERT_TRUE(tapButton(pilot, "onClickContinue"));
        ASSERT_TRUE(pilot.runUntil([] { return battle().isInGame(); }, 5));
        EXPECT_THAT(PlayerInfo::shared()->handSelSoldierIdxs, ElementsAre(1, 0));
        pilot.step();
        pilot.tap(MonsterBar::shared()->getSlotPos(0));
        std::vector<std::string> summoned;
        battle().getRoad()->forEachMonster(TT_Player,
                                           [&](Monster* unit) { summoned.push_back(unit->getConfig()->name); });
        EXPECT_THAT(summoned, ElementsAre("stump_1"));

        LevelScene::shared()->reStartGame();
        ASSERT_TRUE(pilot.runUntil([] { return window().isVisible(); }, 5));
        EXPECT_EQ(countFilledSlots(traps()), 1);
        EXPECT_EQ(countFilledSlots(soldiers()), 2);
    }
}

TEST_F(Selection, ALockedCellOffersItsEarlyUnlockInsteadOfBeingChosen) {
    ASSERT_TRUE(open(5));
    ASSERT_TRUE(static_cast<HandySelectCell*>(soldiers().table->cellAtIndex(6))->isLock());
    tapCells(soldiers(), {6});
    pilot.run(1);
    EXPECT_TRUE(findScreen<LockPayLayer>()->isVisible());
    // The same tap is made twice: under the unlock screen it must choose nothing, and once that is
    // closed it must choose soldier 0.
    tapCells(soldiers(), {0});
    EXPECT_THAT(soldiers().lineup.getChosen(), ElementsAre());

    pilot.back();
    pilot.run(1);
    tapCells(soldiers(), {0});
    EXPECT_THAT(soldiers().lineup.getChosen(), ElementsAre(0));
    // Going back closed the unlock screen alone; the choice is still open.
    EXPECT_EQ(battle().getLevelState(), LS_HandSelect);
}

TEST_F(Selection, ADamagedSavedChoiceIsCutDownAndNewUnlocksJoinOnceWhileThereIsRoom) {
    ASSERT_TRUE(goToLobby(pilot));
    PlayerInfo& profile = *PlayerInfo::shared();
    // Of these, -1, the second 8 and 9 are dropped, which leaves 8, 1, 2, 3, 4; the limit of four
    // then cuts the 4.
    profile.handTrapIdxs = {8, -1, 8, 9, 1, 2, 3, 4};
    profile.handSelSoldierIdxs = {99};
    // The names are rebuilt from the indices: 99 matches no soldier, so this stale name goes too.
    profile.roadSeletedSoldier = {"gone"};
    window().postLoaded();
    EXPECT_THAT(traps().lineup.getChosen(), ElementsAre(8, 1, 2, 3));
    EXPECT_THAT(profile.roadSeletedTraps, ElementsAre("totem", "slinger", "thumper", "sapwell"));
    EXPECT_THAT(profile.roadSeletedSoldier, ElementsAre());

    // The unknown name and the repeated stump are skipped, leaving stump and thorn. The next call
    // skips thorn, fills the three free slots with boar, wisp and shell, and has no room for toad.
    window().pushNewUnlockArmy({"stump", "nobody", "stump", "thorn"});
    window().pushNewUnlockArmy({"thorn", "boar", "wisp", "shell", "toad"});
    EXPECT_THAT(profile.handSelSoldierIdxs, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(profile.roadSeletedSoldier, ElementsAre("stump", "thorn", "boar", "wisp", "shell"));
}

}  // namespace
}  // namespace lanehold
