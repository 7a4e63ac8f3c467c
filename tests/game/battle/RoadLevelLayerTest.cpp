/*
 * Plays battles from the level scene down and checks how the battle layer changes state, pauses,
 * saves, cleans up and answers touches. Where a test needs its own waves it writes them before
 * start() or launch(), then moves time with step(), run() or runUntil() and reads the result from
 * battle(), road() and units(). Progress lives in the shared PlayerInfo and
 * BattleLevelDataManager, so saved values are checked by loading a fresh PlayerInfo. The
 * BattleTouch tests give view positions, which match lane positions while the lane is unscrolled.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "game/battle/BackgroundLayer.h"
#include "game/battle/InputCommand.h"
#include "game/combat/Trap.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/support/BattleTest.h"

namespace lanehold {
namespace {

using BattleFlow = BattleTest;

TEST_F(BattleFlow, TheClockTakesShortStepsAndStandsStillInAPause) {
    writeWaves({"1,-1,1,1,1,1,1,0,post"});
    start();
    const float begin = battle().getCurTime();
    step(0.25f);
    // A frame of 0.25 s moves the battle clock by just 0.1 s, so one slow frame can't make the
    // battle jump ahead.
    EXPECT_FLOAT_EQ(battle().getCurTime(), begin + 0.1f);

    levelScene().pauseGame();
    run(2);
    // The two seconds run during the pause add nothing: the battle time is still the 0.1 s of the
    // first step.
    EXPECT_FLOAT_EQ(battle().getLevelBattleTime(), 0.1f);
    EXPECT_TRUE(units().empty());
    levelScene().resumeGame();
    run(0.5f);
    EXPECT_EQ(units().size(), 1u);
}

TEST_F(BattleFlow, ACampAtZeroHoldsAndBelowItTheWinComesAfterADelay) {
    start();
    road().getStronghold(TT_Enemy)->setHealth(0);
    run(1);
    EXPECT_TRUE(battle().isInGame());

    // Zero health still counts as standing; the win is decided below zero. The state is
    // LS_EndDelay after 0.4 s and LS_GameEnd by 0.6 s, so the two runs bracket the end of the
    // delay.
    road().getStronghold(TT_Enemy)->setHealth(-1);
    run(0.4f);
    EXPECT_EQ(battle().getLevelState(), LS_EndDelay);
    run(0.2f);
    EXPECT_EQ(battle().getLevelState(), LS_GameEnd);
    EXPECT_FALSE(battle().isUpdateScheduled());
    EXPECT_TRUE(PlayerInfo::shared()->findResult(1, kPlainStage, 0));
}

TEST_F(BattleFlow, ALossEndsInTheNextFrame) {
    start();
    road().getStronghold(TT_Player)->setHealth(-1);
    step();
    // The first frame after the loss parks the battle to wait for a rescue. With no rescueGame()
    // before the next step, that step ends it.
    EXPECT_TRUE(battle().bWaitRescue());
    step();
    EXPECT_EQ(battle().getLevelState(), LS_GameEnd);
    EXPECT_FALSE(BattleLevelDataManager::shared()->isLevelWin());
}

// The old state a caller names is only logged: the work done on the way out is that of the state really left.
TEST_F(BattleFlow, AChangeLeavesTheStateTheBattleIsInWhateverOldStateItIsTold) {
    // Goes through launch() and StartGame() by hand so that the test can stop in LS_Ready, before
    // the battle is set up.
    launch();
    PlayerInfo::shared()->battleLevel->smallLevel = kPlainStage;
    levelScene().StartGame();
    runUntil(LS_Ready);
    battle().onChangeState(LS_InGame, LS_ReadyGo, 0);
    ASSERT_NE(road().getStronghold(TT_Player), nullptr) << "the ready delay's exit sets the battle up";

    runUntil(LS_InGame);
    // A second setup would build the traps again, which would raise the ID counter and put another
    // object in the flame's place. Both are noted here to prove that neither happens.
    const int nextTrapID = InputCommand::maxTrapID;
    const Trap* flame = traps().back();
    // Names LS_Ready, the state whose exit does the setup, while the battle is really in
    // LS_InGame.
    battle().onChangeState(LS_Ready, LS_Pause, 0);
    EXPECT_EQ(InputCommand::maxTrapID, nextTrapID) << "a running battle is not set up again";
    EXPECT_EQ(traps().back(), flame);
}

TEST_F(BattleFlow, AContinueRepairsTheCampAndBlastsOnlyTheLivingNearIt) {
    // The fourth value sets the place along the lane: 0.2 and 0.3 stand near the player's camp, 1
    // at the enemy's end.
    writeWaves({"1,-1,1,0.2,1,0,2,0,post", "2,-1,1,0.3,1,0,1,0,runner", "3,-1,1,1,1,0,1,0,post"});
    start();
    run(0.2f);
    units()[0]->setHealth(0);
    road().getStronghold(TT_Player)->setHealth(-1);
    step();
    levelScene().rescueGame();

    std::vector<int> health;
    for (const Monster* unit : units()) health.push_back(unit->getHealth());
    // In wave order: the post killed beforehand stays at 0, its living neighbour drops to 1, the
    // runner is left with 31, and the far post keeps its 30. The blast therefore took 29 from the
    // near post.
    EXPECT_THAT(health, testing::ElementsAre(0, 1, 31, 30));
    EXPECT_EQ(units()[2]->getState(), MonsterState::BombFalldown);
    run(0.5f);
    EXPECT_TRUE(battle().isInGame());
    EXPECT_EQ(road().getStronghold(TT_Player)->getHealth(), 100);
}

// A quit settles a decided battle as its result would. A rescue takes the decision back, so a quit after it keeps no
// more of the battle than a quit in the middle of any battle does.
TEST_F(BattleFlow, AQuitCountsTheKillsOfALossOnlyWhileNoRescueHasTakenItBack) {
    start();
    const int difficulty = PlayerInfo::shared()->battleLevel->levelDifficulty;
    // Saves by the quit path and reads the kills back into a new profile, so the comparison is
    // with what was stored and not with the shared PlayerInfo in memory.
    const auto savedKills = [&] {
        levelScene().saveBeforeQuit();
        PlayerInfo saved;
        saved.loadData();
        return saved.getKillCarrerNum(difficulty, 3);
    };
    const int before = savedKills();
    // Adds the kill to the running battle's own data; it reaches the profile when a save settles
    // the battle.
    BattleLevelDataManager::shared()->getPlayerBattleData()->addKillCarrer(3);
    const auto lose = [&] {
        road().getStronghold(TT_Player)->setHealth(-1);
        step();
        return battle().bWaitRescue();
    };

    ASSERT_TRUE(lose());
    levelScene().rescueGame();
    run(0.2f);
    ASSERT_TRUE(battle().isInGame());
    EXPECT_EQ(savedKills(), before) << "a quit after the rescue";

    // The same kill is still pending after the rescue, so a second loss is enough to make the next
    // quit store it.
    ASSERT_TRUE(lose());
    EXPECT_EQ(savedKills(), before + 1) << "a quit while the loss stands";
}

TEST_F(BattleFlow, SlotPrizesWalkInOneByOneAndDoNotLiftAnotherPause) {
    start();
    levelScene().pauseGame();
    // The pair of 0s and the single 1 pay five units, 0, 0, 0, 0 and 1. The prize arrives during a
    // pause that isn't its own and must leave that pause in force.
    battle().gamblingCallBack({0, 1, 0}, false);
    EXPECT_TRUE(battle().bPauseGame());

    levelScene().resumeGame();
    run(1.2f);
    // The units enter at intervals: two are in after 1.2 s and the remaining three by 2.7 s. The
    // lone 1 comes last, with career 2.
    EXPECT_EQ(units().size(), 2u);
    run(1.5f);
    ASSERT_EQ(units().size(), 5u);
    EXPECT_EQ(units().back()->getCarrer(), 2);
}

TEST_F(BattleFlow, RestartsAndReturnsLeaveNothingBehind) {
    writeWaves({"1,-1,1,1,1,0,3,0,post"});
    launch();
    // Counted in the lobby before the first battle, as the measure for each return to it. Ten
    // rounds make even a single leftover node per round show up.
    const std::size_t bareLayer = battle().getChildren().size();
    for (int round = 0; round < 10; ++round) {
        start();
        run(0.2f);
        const ObjRef<Monster> unit = units().front();
        // This jackpot would send nine units. The restart has to drop them along with the old
        // wave, leaving the three units of the new one.
        battle().gamblingCallBack({0, 0, 0}, true);
        levelScene().reStartGame();
        run(2);
        // The test's own handle must be the last one; a higher count would mean that something
        // still holds a unit of the battle before the restart.
        EXPECT_EQ(unit->referenceCount(), 1);
        EXPECT_EQ(units().size(), 3u);

        levelScene().returnHall();
        run(2);  // The music fade is a child too, for as long as it lasts.
        EXPECT_EQ(battle().getChildren().size(), bareLayer);
        EXPECT_EQ(levelScene().getSceneState(), SceneState::Lobby);
    }
}

TEST_F(BattleFlow, ALevelWithoutARowOrALaneStaysInTheLobby) {
    launch();
    // Stage 5 fails for want of a lane and stage 40 for want of an attribute row. The second is
    // tried from the same lobby, so a refused start must leave the scene fit for another.
    for (auto [stage, complaint] : {std::pair{5, "has no lane"}, {40, "has no attribute row"}}) {
        PlayerInfo::shared()->battleLevel->smallLevel = stage;
        levelScene().StartGame();
        run(1);
        EXPECT_EQ(levelScene().getSceneState(), SceneState::Lobby);
        EXPECT_EQ(battle().getLevelState(), LS_None);
        EXPECT_TRUE(log.has(complaint));
    }
}

TEST_F(BattleFlow, TheBackKeyInTheLobbySavesAndQuits) {
    launch();
    levelScene().addDiamond(100, false);
    levelScene().addDiamond(-30, false);
    hitKey(Key::Back);
    step();
    EXPECT_EQ(Director::shared().exitStatus(), 0);

    // A fresh profile shows what the quit really stored: 100 - 30 = 70 diamonds left, and the
    // spent 30 counted as a positive sum.
    PlayerInfo saved;
    saved.loadData();
    EXPECT_EQ(saved.diamondNum.getValue(), 70);
    EXPECT_EQ(saved.costDiamond.getValue(), 30);
}

// Adds what the touch tests share: a view position on the flame trap while the lane is unscrolled,
// and a way to charge that trap fully so that a tap can arm it.
class BattleTouch : public BattleTest {
protected:
    static constexpr Vec2 kOnFlame{300, 450};

    Trap* chargedFlame() {
        Trap* flame = traps().back();
        flame->setEnergy(1);
        return flame;
    }
};

TEST_F(BattleTouch, ADragMovesTheSceneryInParallaxAndSpringsBackFromTheEnd) {
    start();
    const Node* scenery = nullptr;
    for (Node* child : battle().getChildren()) {
        if (dynamic_cast<BackgroundLayer*>(child)) scenery = child;
    }
    press({800, 500});
    moveTo({500, 500});
    run(0.5f);
    // The finger moved 300 to the left and the lane went with it, while the scenery went half as
    // far.
    EXPECT_FLOAT_EQ(road().getPositionX(), -300);
    EXPECT_FLOAT_EQ(scenery->getPositionX(), -150);

    // The finger is now 100 to the right of where it went down, but the lane gives way by just 10
    // past its end. Once the touch is gone it springs back to 0.
    moveTo({900, 500});
    run(0.5f);
    EXPECT_FLOAT_EQ(road().getPositionX(), 10);
    cancelTouches();
    run(2);
    EXPECT_NEAR(road().getPositionX(), 0, 0.1f);
}

TEST_F(BattleTouch, AFlickCarriesTheLaneOnButAFingerThatRestsFirstStopsIt) {
    start();
    // The finger leaves the view while still moving, so the lane keeps sliding, by more than 20 in
    // the next 0.1 s, until it settles.
    drag({800, 500}, {700, 500}, 0.1f);
    const float lifted = road().getPositionX();
    run(0.1f);
    EXPECT_LT(road().getPositionX(), lifted - 20);
    run(2);
    const float settled = road().getPositionX();
    run(1);
    EXPECT_FLOAT_EQ(road().getPositionX(), settled);

    press({800, 500});
    step();
    moveTo({700, 500});
    // Resting for half a second before the lift uses up the finger's speed, so the lane stays
    // exactly 100 from where it was.
    run(0.5f);
    release({700, 500});
    step();
    const float held = road().getPositionX();
    run(2);
    EXPECT_FLOAT_EQ(road().getPositionX(), held);
    EXPECT_FLOAT_EQ(held, settled - 100);
}

TEST_F(BattleTouch, ALaneNarrowerThanTheScreenDoesNotScroll) {
    start(4);
    // Asks for the far end of the lane. With no room to scroll, neither this nor the drag may move
    // it.
    battle().setRadarUpdatePos(1);
    drag({800, 500}, {300, 500}, 0.3f);
    run(2);
    EXPECT_NEAR(road().getPositionX(), 0, 0.1f);
}

TEST_F(BattleTouch, OnlyATapOnAChargedTrapsBodyArmsIt) {
    start();
    // An eighth of the 960 pixels this lane can scroll is 120, which is why the body is looked for
    // 120 to the left of kOnFlame.
    battle().setRadarUpdatePos(0.125f);
    const Vec2 body = kOnFlame - Vec2{120, 0};
    Trap* flame = traps().back();
    flame->setEnergy(0);
    step();
    tap(body);
    EXPECT_EQ(battle().getCurrentOperateTrapID(), -1);

    flame->setEnergy(1);
    tap(body + Vec2{30, 0});
    EXPECT_EQ(battle().getCurrentOperateTrapID(), -1);

    // A finger may stray 5 pixels and still tap; 6 make it a drag. The failing case comes first
    // because the other leaves the trap armed.
    for (auto [stray, armed] : {std::pair{6.0f, false}, {5.0f, true}}) {
        press(body);
        moveTo(body + Vec2{stray, 0});
        run(0.3f);
        release(body + Vec2{stray, 0});
        step();
        EXPECT_EQ(flame->getState() == TS_ManualWait, armed) << "stray " << stray;
    }
}

TEST_F(BattleTouch, AnArmedTrapFollowsTheFingerUntilItIsLiftedCancelledOrFrozen) {
    start();
    // LS_InGame is a plain lift and LS_None stands for a cancelled touch. The other two freeze the
    // battle while the finger is still down, and the lift that follows must let go of the trap all
    // the same.
    for (LevelState endsIn : {LS_InGame, LS_None, LS_Teach, LS_WaitTalk}) {
        Trap* flame = chargedFlame();
        tap(kOnFlame);
        press({600, 200});
        moveTo({700, 200});
        run(0.2f);
        // The position is relative to the trap, which stands at (300, 420): (700, 200) - (300,
        // 420) = (400, -220).
        EXPECT_TRUE(isNear(flame->getManualTouchPos(), {400, -220}));
        EXPECT_EQ(flame->getState(), TS_ManualTempTrap);

        if (endsIn == LS_None) {
            cancelTouches();
        } else {
            battle().setLevelState(endsIn);
            release({700, 200});
        }
        step();
        EXPECT_FALSE(flame->getManualTouch()) << "state " << endsIn;
        EXPECT_EQ(battle().getCurrentOperateTrapID(), -1) << "state " << endsIn;
        // The scene and the battle pause separately, so both are resumed. The six seconds after
        // that let the trap finish before the next round charges it.
        levelScene().resumeGame();
        battle().resumeGame();
        run(6);
    }
}

TEST_F(BattleTouch, ADeadCallIsCalledOffByLiftingTheFingerOnItsTrap) {
    start();
    Trap* grave = build("grave1");
    grave->setEnergy(1);
    tap({500, 230});
    ASSERT_EQ(grave->getState(), TS_ManualWait);
    tap({500, 230});
    EXPECT_EQ(grave->getState(), TS_Waiting);

    // Armed afresh, the grave now gets its second tap out on the lane, which raises five units for
    // its full energy.
    tap({500, 230});
    tap({800, 200});
    run(2);
    EXPECT_EQ(units(TT_Player).size(), 5u);
}

TEST_F(BattleTouch, ALanePointerLetsTheTutorialGoOnEvenWithNoTrapArmed) {
    start(2);
    tap(kOnFlame);
    EXPECT_EQ(battle().getCurrentOperateTrapID(), -1);

    runUntil(LS_TeachPan);
    // Each pointer is preceded by a talk that also stops in LS_Teach. A tap leaves the talk's stop
    // in place, and battle().resumeGame() ends it; at the second stop the tap on the pointer lets
    // the battle go on.
    for (const Vec2 pointer : {Vec2{600, 220}, {680, 220}}) {
        runUntil(LS_Teach);
        tap(pointer);
        ASSERT_TRUE(battle().isTeach()) << "a talk's wait is not ended from the lane";
        battle().resumeGame();
        runUntil(LS_Teach);
        tap(pointer);
        ASSERT_TRUE(battle().isInGame());
    }
    EXPECT_FLOAT_EQ(road().getPositionX(), -864);
    EXPECT_EQ(PlayerInfo::shared()->teach2, 1);
}

TEST_F(BattleTouch, NoTutorialStepFiresInTheFrameThatEndsTheBattle) {
    start(2);
    runToClock(5.95f);
    road().getStronghold(TT_Enemy)->setHealth(-1);
    // This frame takes the clock from 5.95 to about 6.05, where a tutorial step is due, and finds
    // the enemy camp fallen. The win has to take precedence.
    step(0.1f);
    EXPECT_EQ(battle().getLevelState(), LS_EndDelay);
}

}  // namespace
}  // namespace lanehold
