/*
 * Checks the lane that holds units, bullets, traps and building spots, and the InputCommand calls
 * that put units and traps on it. The Lane tests cover how objects are found, visited, replaced
 * and removed, and which spots and buildings are open. The Commands tests follow summons, mine
 * taps and raises of the fallen into the lane and the battle's data. Trap IDs come from one
 * running counter, so several tests compare it to learn how many traps were built.
 */
#include <gmock/gmock.h>

#include "engine/scene/Sprite.h"
#include "game/battle/BattleFieldNode.h"
#include "game/battle/InputCommand.h"
#include "game/battle/TrapUnlocks.h"
#include "game/combat/Bullet.h"
#include "game/combat/Trap.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterManager.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/support/BattleTest.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using Lane = BattleTest;
using Commands = BattleTest;

TEST(RoadNode, NearerRowsDrawInFront) {
    // The order falls from 20 at height 0 to 10 at height 1, so 0.5 gives 15. Heights outside that
    // range are clamped to its ends.
    for (auto [height, order] : {std::pair{-1.0f, 20}, {0.0f, 20}, {0.5f, 15}, {1.0f, 10}, {2.0f, 10}}) {
        EXPECT_EQ(getMonsterOrder(height), order) << "height " << height;
    }
}

TEST_F(Lane, AMarkedUnitStaysUntilTheTickAndThenLeavesNothingBehind) {
    start();
    const std::size_t emptyLane = road().getChildren().size();
    InputCommand::buildExtraMonster(0, 0, 0, 1, &road());
    // The handle keeps the unit alive after the lane lets go of it, so its ID can still be asked
    // for below.
    const ObjRef<Monster> unit = units().front();
    road().tick(0, 0);
    EXPECT_TRUE(isNear(unit->getShadow()->getPosition(), unit->getPosition()));

    // The mark alone removes nothing, and the unit can still be found by ID. The next tick takes
    // it out of the lookup, the child list and the team's grid; this grid visitor fails if it is
    // called at all.
    unit->setMarkToDelete(true);
    EXPECT_EQ(road().findMonster(unit->getID()), unit.get());
    road().tick(0, 0);
    EXPECT_EQ(road().findMonster(unit->getID()), nullptr);
    EXPECT_EQ(road().getChildren().size(), emptyLane);
    road().getMonsterGrid(TT_Player)->forEachCells(0, 1920, [](Monster*) { ADD_FAILURE() << "still in the grid"; });
}

TEST_F(Lane, BulletsMayBeAddedAndRemovedDuringTheWalk) {
    RoadNode* lane = add(RoadNode::create());
    int made = 0;
    const auto fire = [&] {
        Bullet* bullet = ItemBullet::create();
        bullet->setTag(made++);
        lane->addBullet(bullet);
    };
    fire();
    std::vector<int> visited;
    // Returning true removes the bullet. Bullet 0 fires 1 and 2, bullet 1 fires 3 and 4, and from
    // bullet 2 on made is 5, so firing stops. The walk reaches the ones added on the way, drops 0,
    // 2 and 4, and leaves 1 and 3 as children.
    lane->forEachBullet([&](Bullet* bullet) {
        if (made < 5) fire(), fire();
        visited.push_back(bullet->getTag());
        return bullet->getTag() % 2 == 0;
    });
    EXPECT_THAT(visited, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(lane->getChildren().size(), 2u);
}

TEST_F(Lane, StrongholdsAreFoundButNotVisitedAndASpotHoldsOneTrap) {
    start();
    Trap* fort = road().getStronghold(TT_Enemy);
    ASSERT_TRUE(fort);
    EXPECT_EQ(road().findTrap(fort->getID()), fort);
    EXPECT_TRUE(road().isFoundationBuildTrap("foe"));
    // The list holds the flame alone, though findTrap() does find the stronghold.
    EXPECT_EQ(traps().size(), 1u);

    const ObjRef<Trap> first = build("mine");
    // Goes on the same spot as the mine, so the mine leaves the lane and its ID no longer
    // resolves. The new trap takes the next ID instead of reusing the old one.
    const Trap* second = build("flame1");
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(road().findTrap(first->getID()), nullptr);
    EXPECT_EQ(second->getID(), first->getID() + 1);
    // An unknown name builds nothing and leaves the trap on the spot alone, so the count stays at
    // two.
    EXPECT_EQ(build("unheard"), nullptr);
    EXPECT_EQ(traps().size(), 2u);
}

TEST_F(Lane, SpotsAreHitToTheirEdgesInTextOrderWhereverTheCameraIs) {
    start();
    road().setPositionX(-300);
    // Spot 9 is hit from x 366 and up to y 273; one pixel further misses. At x 600 spots 9 and 10
    // overlap, and "10" wins because it sorts before "9" as text.
    for (auto [lanePoint, expected] : {std::pair<Vec2, std::string>{{366, 200}, "9"},
                                       {{365, 200}, ""},
                                       {{500, 273}, "9"},
                                       {{500, 274}, ""},
                                       {{600, 200}, "10"},
                                       {{1850, 200}, "foe"},
                                       {{300, 420}, ""}}) {
        // The touch is given in view coordinates, so the lane's scroll of -300 is applied to the
        // point. The position returned is in the same space: spot 9, at x 500 on the lane, comes
        // back as 200.
        Vec2 position;
        std::string id;
        EXPECT_EQ(road().isTouchFoundation(lanePoint - Vec2{300, 0}, position, id), !expected.empty());
        EXPECT_EQ(id, expected) << lanePoint;
        if (id == "9") {
            EXPECT_TRUE(isNear(position, {200, 200}));
        }
    }
}

TEST_F(Lane, OnlyFreeSpotsShowAMarker) {
    start();
    const Node* field = road().getChildren().front();
    const auto markers = [&] {
        std::vector<bool> shown;
        // The markers carry consecutive tags from 500, so the first missing tag ends the list. The
        // two hidden ones belong to spots that are already built on.
        for (int tag = 500; field->getChildByTag(tag); ++tag) shown.push_back(field->getChildByTag(tag)->isVisible());
        return shown;
    };
    EXPECT_THAT(markers(), ElementsAre(false, false, true, true));
    road().hideFoundation("10");
    EXPECT_THAT(markers(), ElementsAre(false, false, true, false));
}

TEST_F(Lane, PickedBuildingsReplaceTheUnlockedOnesAndTheCampIsNotBuiltTwice) {
    launch();
    PlayerInfo::shared()->battleLevel->smallLevel = 6;
    levelScene().StartGame();
    runUntil(LS_HandSelect);
    battle().getRoadSeletedTraps() = {"camp", "grave"};
    const int firstID = InputCommand::maxTrapID;
    battle().onChangeState(LS_ReadyGo, 0);

    ASSERT_EQ(traps().size(), 1u);
    EXPECT_EQ(traps()[0]->getUpgradeID(), "grave");
    // Three IDs for two strongholds and the grave. The picked camp is already there as a
    // stronghold; building it again would use a fourth.
    EXPECT_EQ(InputCommand::maxTrapID, firstID + 3);
}

TEST_F(Lane, AnUnlockInMidBattleAddsItsBuildingAndDisturbsNothing) {
    start();
    InputCommand::buildExtraMonster(0, 0, 0, 1, &road());
    road().getStronghold(TT_Player)->setHealth(40);
    const ObjRef<Trap> flame = traps().front();

    PlayerInfo::shared()->findTrapRecord("grave")->lockLevels = {1};
    levelScene().pauseGame();
    // Builds what the unlock has opened. A full setup would reset the camp's 40 health, replace
    // the flame and disturb the unit's place in the grid, so the checks below look at those.
    battle().lockCallBack();

    ASSERT_EQ(traps().size(), 2u);
    EXPECT_EQ(traps()[1], flame.get());
    EXPECT_EQ(road().getStronghold(TT_Player)->getHealth(), 40);
    int filed = 0;
    road().getMonsterGrid(TT_Player)->forEachCells(0, 1920, [&](Monster*) { ++filed; });
    EXPECT_EQ(filed, 1);
}

TEST_F(Lane, ATrapIsOpenWhenItsFirstOrItsOwnLevelWasUnlockedEarly) {
    launch();
    TrapRecord* grave = PlayerInfo::shared()->findTrapRecord("grave");
    grave->level = 2;
    // The grave is at level 2. An early unlock of level 1 or of level 2 opens it, while one of
    // level 3 does not.
    for (auto [early, locked] :
         {std::pair<std::vector<int>, bool>{{}, true}, {{3}, true}, {{1}, false}, {{2}, false}}) {
        grave->lockLevels = early;
        EXPECT_EQ(isTrapLocked("grave"), locked);
    }
    EXPECT_FALSE(isTrapLocked("fort"));
}

TEST_F(Commands, OneSummonSendsItsRowsUnitsAndStartsOneCooldown) {
    start();
    InputCommand::buildMonster(10, 0, 4, &road());
    ASSERT_EQ(units(TT_Player).size(), 3u);
    EXPECT_FLOAT_EQ(units()[2]->getPositionX(), 200);
    // Two seconds after the summon at 10 a quarter of the cooldown has passed, so it lasts 8 s.
    // With the goods service set, half has passed, which makes it 4 s.
    EXPECT_FLOAT_EQ(MonsterManager::shared()->getProgress(4, 12), 0.25f);

    PlayerInfo::shared()->goodsService = PI_BuildMonsterCDReduce;
    // Summons again at the same time 10 and still gets its units: the cooldown is started here but
    // does not block the call.
    InputCommand::buildMonster(10, 0, 4, &road());
    EXPECT_FLOAT_EQ(MonsterManager::shared()->getProgress(4, 12), 0.5f);

    EXPECT_FALSE(InputCommand::buildMonster(10, 8, 5, &road()));
    EXPECT_EQ(units().size(), 6u);
}

TEST_F(Commands, ATapEmptiesAMineIntoTheBattleResource) {
    writeTable("battleResource/battleResourceLimit.csv", "level,num", {"0,500"});
    start();
    Trap* mine = build("mine");
    mine->getGoldMineInfo().money = 25;
    // The result is false although the tap did its work: the mine's 25 went into the battle
    // resource, taking it from 50 to 75.
    EXPECT_FALSE(InputCommand::touchTrap(1, mine, InputCommand::TK_Body));
    EXPECT_EQ(BattleLevelDataManager::shared()->getPlayerBattleData()->getBattleRes(), 75);
    EXPECT_EQ(mine->getGoldMineInfo().money, 0);
    EXPECT_FALSE(log.has("isCanManualDeadCall")) << "only a summoner of the fallen is asked whether it can raise";
}

TEST_F(Commands, AManualRaiseTruncatesItsCountAndKeepsOutOfTheEnemyBornPoint) {
    start();
    Trap* grave = build("grave1");
    // Full energy raises five, so half of it gives 2.5, cut down to 2. The whole charge is spent
    // nevertheless.
    grave->setEnergy(0.5f);
    grave->setManualTouchPos({1400, 0});
    InputCommand::addManualDeadCallMonster(1, grave);

    ASSERT_EQ(units(TT_Player).size(), 2u);
    // The touch lies beyond the enemy's born point at x 1700, so the unit is held 64 short of it,
    // at 1636. Its y is that of the top row, 128 + 76.8 = 204.8.
    EXPECT_TRUE(isNear(units()[1]->getPosition(), {1636, 204.8f}));
    EXPECT_EQ(units()[1]->getState(), MonsterState::DeadCallBorn);
    EXPECT_EQ(grave->getEnergy(), 0);
    // A manual raise takes none of the places counted for automatic ones.
    EXPECT_EQ(grave->getDeadCallInfo().getAutoCallNum(), 0);
}

TEST_F(Commands, AnAutomaticRaiseStandsLeftOfTheCorpseAndGivesItsPlaceBack) {
    start();
    Trap* grave = build("grave1");
    road().addAutoDeadCallMonster({900, 300}, grave, 1);
    ASSERT_EQ(units().size(), 1u);
    // 48 to the left of the corpse, 900 - 48 = 852, with the y of 300 brought down to the top row
    // at 204.8.
    EXPECT_TRUE(isNear(units()[0]->getPosition(), {852, 204.8f}));
    EXPECT_EQ(grave->getDeadCallInfo().getAutoCallNum(), 1);
    units()[0]->releaseAutoDeadCallSpace();
    EXPECT_EQ(grave->getDeadCallInfo().getAutoCallNum(), 0);
}

}  // namespace
}  // namespace lanehold
