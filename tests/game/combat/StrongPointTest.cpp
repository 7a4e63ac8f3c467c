/*
 * Plays small battles around a strong point, a site on the road that takes units in until one side
 * has filled it. The fixture writes the level tables before it starts the battle, then finds the
 * site on the road and places units by hand. The tests follow who is taken in, in what order, and
 * how a full site ends the level as won or lost.
 */
#include <string>

#include "game/battle/InputCommand.h"
#include "game/combat/StrongPoint.h"
#include "game/combat/StrongPointController.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/support/BattleTest.h"

namespace lanehold {
namespace {

/// A level that is won at a site at x 900, which takes two of the player's "post" or any one enemy.
class StrongPoints : public BattleTest {
protected:
    static constexpr int kPost = 0;
    static constexpr int kRunner = 1;

    // The tables must be written before start(), which reads them. The site stands at 900 with a
    // range of -150 to 50, so it reaches from 750 to 950. The assertion leaves only this helper,
    // not the test that called it.
    void startWithSite(const std::string& avatar) {
        writeTable("level/chapter.csv", "smallLevel,layersName,difficulty,leftBornPoint,rightBornPoint,endConditionIdx",
                   {"1,field,0,200,1700,", "2,field,0,200,1700,", "3,field,0,200,1700,race"});
        writeTable("level/gameEndConditionConfig.csv", "idx,beCountEnd,strongPointIdxs", {"race,1,well;unknown"});
        writeTable("level/strongPoint.csv",
                   "idx,avatar,position,leftRange,rightRange,playerAdmitMonsterIDS,playerAdmitNum,npcAdmitMonsterIDS,"
                   "npcAdmitNum",
                   {"well," + avatar + ",900;150,-150,50,post,2,all,1"});
        start();
        road().forStrongPoint([this](StrongPoint* point) { site = point; });
        ASSERT_TRUE(site);
    }

    // A new unit is the last in units(). An enemy is built like a player's unit and then changes
    // sides. The returned reference lets a test ask for the unit's parent after the site has taken
    // it.
    ObjRef<Monster> place(int kind, float x, TeamType team = TT_Player) {
        InputCommand::buildExtraMonster(battle().getCurTime(), kind, 0, 1, &road());
        Monster* unit = units().back();
        unit->placeOnRow(x);
        if (team == TT_Enemy) unit->betrayTeam(true);
        return unit;
    }

    static BattleLevelDataManager& data() { return *BattleLevelDataManager::shared(); }

    StrongPoint* site = nullptr;
};

TEST_F(StrongPoints, TakesListedUnitsLeftmostFirstAndWinsTheLevelWhenFull) {
    startWithSite("body.lua");
    // One pixel short of the left end at 750. The units at 950 and 750 are taken, so both ends
    // belong to the range.
    const ObjRef<Monster> outside = place(kPost, 749);
    const ObjRef<Monster> unlisted = place(kRunner, 760);
    const ObjRef<Monster> first = place(kPost, 950);
    run(2);
    EXPECT_TRUE(outside->getParent() && unlisted->getParent());
    EXPECT_FALSE(first->getParent());
    EXPECT_EQ(site->getRemainAdmitNum(TT_Player), 1);

    const ObjRef<Monster> right = place(kPost, 940);
    const ObjRef<Monster> left = place(kPost, 750);
    // The left unit goes first although the right one was placed before it. The level is still
    // running here, with the site's last place just taken, and ends within the next 0.3 seconds.
    run(1.45f);
    EXPECT_FALSE(left->getParent());
    EXPECT_TRUE(right->getParent());
    EXPECT_TRUE(battle().isInGame());
    run(0.3f);
    EXPECT_FALSE(battle().isInGame());
    EXPECT_TRUE(data().isLevelWin());
}

TEST_F(StrongPoints, OneThatTheEnemyFillsLosesTheLevelAndReopensWithTheContinue) {
    startWithSite("");
    place(kPost, 800);
    run(2);
    place(kPost, 900, TT_Enemy);
    run(2);
    EXPECT_FALSE(battle().isInGame());
    EXPECT_FALSE(data().isLevelWin());
    EXPECT_EQ(site->getCurrentState()->getState(), SPS_Close);

    data().payContinueGame();
    // Ticked directly, with no time passing, because the battle is no longer in game. The enemy's
    // single place is free again, while the player's count keeps the unit taken earlier: 2 - 1 =
    // 1.
    StrongPointController::tickState(battle().getCurTime(), 0, site);
    EXPECT_EQ(site->getCurrentState()->getState(), SPS_Normal);
    EXPECT_EQ(site->getRemainAdmitNum(TT_Enemy), 1);
    EXPECT_EQ(site->getRemainAdmitNum(TT_Player), 1);
}

}  // namespace
}  // namespace lanehold
