/*
 * Checks the searches that fighting units and healers use to find others on the lane. Units are
 * filed by side into cells 128 pixels wide, and a search walks the cells in order and each cell in
 * order of arrival, which also settles ties. The order of spawning in these cases is therefore
 * part of the test.
 */
#include <gmock/gmock.h>

#include "game/monsters/TargetQueries.h"
#include "game/support/LaneTest.h"

namespace lanehold {
namespace {

using testing::ElementsAre;

class Queries : public LaneTest {
protected:
    Monster* enemyAt(float x) { return spawn(dummy, TT_Enemy, x); }

    MonsterConfig& dummy = defineDummy("dummy");
    // These members are built in the order they are declared: the asker needs the row above it,
    // and the lane is taken from the asker. The asker also counts as a unit in searches of its own
    // side.
    Monster* asker = spawn(dummy, TT_Player, 100);
    const MonsterContainer* lane = asker->getContainer();
};

TEST_F(Queries, TheOuterCellsTakeAllBeyondTheLane) {
    // The huge value would not fit an integer, so the position has to be limited before it becomes
    // an index.
    for (const auto& [x, cell] : {std::pair{-10.0f, 0}, {127.9f, 0}, {128.0f, 1}, {1920.0f, 15}, {1e20f, 15}}) {
        EXPECT_EQ(road().getMonsterGrid(TT_Enemy)->getCellIndex(x), cell) << "x " << x;
    }
}

TEST_F(Queries, ARangeIncludesItsEndsAndListsCellsInArrivalOrder) {
    Monster* far = enemyAt(300);
    Monster* latecomer = enemyAt(127);
    Monster* first = enemyAt(250);
    Monster* second = enemyAt(200);
    enemyAt(199);
    enemyAt(301);
    latecomer->setPositionX(210);
    first->setPositionX(240);
    // The limits may be given in either order, and 200 and 300 themselves are included. Moving
    // from 250 to 240 keeps a unit's place in its cell, while moving from 127 to 210 enters the
    // cell last. The unit at 300 came first of all but lies in the next cell.
    EXPECT_THAT(lane->collectEnemies(300, 200), ElementsAre(first, second, latecomer, far));
}

TEST_F(Queries, AUnitFiledTwiceIsListedOnce) {
    Monster* enemy = enemyAt(200);
    road().getMonsterGrid(TT_Enemy)->addMonster(enemy);
    EXPECT_EQ(failedAssertionCount(), 1);
    EXPECT_THAT(lane->collectEnemies(0, 1000), ElementsAre(enemy));
}

// The dead unit at 101 is ignored. Distances of 10.9 and 10.1 both count as 10, so the one listed
// first wins although the other is slightly nearer. Finding nobody gives -1 and sets the distance
// back to 0.
TEST_F(Queries, TheNearestIsTheFirstOfTheLivingAtTheLeastWholeDistance) {
    enemyAt(101)->setHealth(0);
    const Monster* listedFirst = enemyAt(110.9f);
    enemyAt(89.9f);
    float distance = -1;
    EXPECT_EQ(getMinDistMonster(lane, 100, 0, 500, &distance, TT_Enemy), listedFirst->getID());
    EXPECT_EQ(distance, 10);
    EXPECT_EQ(getMinDistMonster(lane, 100, 200, 500, &distance, TT_Enemy), -1);
    EXPECT_EQ(distance, 0);
    EXPECT_EQ(getMinDistMonster(lane, 100, 0, 500, nullptr, TT_Both), asker->getID());
    EXPECT_EQ(getMinDistMonster(lane, 112, 0, 500, nullptr, TT_Both), listedFirst->getID());
}

TEST_F(Queries, APartnerIsAnotherFreeUnitOfAListedKind) {
    spawn(defineDummy("stranger"), TT_Player, 110);
    spawn(dummy, TT_Player, 120)->setMarkToIgnoreStateChange(true);
    const Monster* partner = spawn(dummy, TT_Player, 130);
    // The asker itself, a unit of another kind and one marked to ignore state changes are all
    // nearer, and each is passed over.
    EXPECT_EQ(getMinDistTargetMonster(asker, lane, 100, 0, 500, nullptr, TT_Player, {"dummy"}), partner->getID());
}

TEST_F(Queries, TheWeakestIsJudgedByShareAndIsNeitherDeadNorAnObstacle) {
    const auto weakest = [&] { return getMinHealthMonster(lane, 0, 0, 500, TT_Player); };
    EXPECT_EQ(weakest(), nullptr);

    MonsterConfig& wall = defineDummy("wall");
    wall.career = kObstacleCareer;
    spawn(wall, TT_Player, 110)->setHealth(1);
    spawn(dummy, TT_Player, 120)->setHealth(0);
    asker->setHealth(50);
    // The new maximum applies only to units spawned from here on. The asker keeps 50 of 100, a
    // half, so the big unit with 400 of 1000 is weaker by share despite having more health.
    dummy.health = 1000;
    Monster* big = spawn(dummy, TT_Player, 130);
    big->setHealth(400);
    EXPECT_EQ(weakest(), big);
}

// The mark holds through time 5 itself and lapses only after it, which keeps several healers from
// running to the same unit.
TEST_F(Queries, AWoundedTeammateJustChosenByAHealerDoesNotCallAnother) {
    Monster* mate = spawn(dummy, TT_Player, 150);
    mate->setHealth(50);
    mate->setTimeToNextToBeSkillTarget(5);
    EXPECT_FALSE(hasNotFullHealthTeammate(lane, 100, 64, 5));
    EXPECT_TRUE(hasNotFullHealthTeammate(lane, 100, 64, 5.1f));
}

}  // namespace
}  // namespace lanehold
