// Whatever stops a battle: the pause screen, talks, the background, restarts, returns and the back key.

#include <functional>
#include <string>
#include <vector>

#include "PlayTest.h"
#include "engine/scene/Director.h"
#include "engine/ui/BitmapLabel.h"
#include "game/combat/Trap.h"
#include "game/hud/BuildSelectRing.h"
#include "game/hud/HUD.h"
#include "game/hud/InGameTowerIcon.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/TalkLayer.h"
#include "game/hud/TransmitBelt.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterManager.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/results/PauseLayer.h"
#include "game/support/Sight.h"

namespace lanehold {
namespace {

constexpr int kCountdownStage = 4;
constexpr int kCardStage = 8;

class Interruption : public PlayTest {
protected:
    /// Everything that time moves in a battle.
    static std::string describeBattle() {
        // Two equal texts mean that nothing has moved. The cooldown is that of index 0, and the
        // units are those of both sides.
        BattleLevelDataManager& data = *BattleLevelDataManager::shared();
        std::string text =
            formatText("sap %d, countdown %f, cooldown %f, units at", data.getPlayerBattleData()->getBattleRes(),
                       static_cast<double>(data.getGameResultManager()->getRemainTime()),
                       static_cast<double>(MonsterManager::shared()->getProgress(0, battle().getCurTime())));
        battle().getRoad()->forEachMonster(
            TT_Both, [&](const Monster* unit) { text += " " + std::to_string(unit->getPositionX()); });
        return text;
    }

    // The battle must already be stopped when this is called. The last check matters as much as
    // the first: a battle in which nothing would have moved anyway would pass as frozen, so it has
    // to change within a second of the release.
    void expectFrozenUntil(const std::function<void()>& release) {
        const std::string before = describeBattle();
        pilot.run(30);
        EXPECT_EQ(describeBattle(), before);
        release();
        pilot.run(1);
        EXPECT_NE(describeBattle(), before);
    }

    void summon() { pilot.tap(MonsterBar::shared()->getSlotPos(0)); }

    /// Without the letters of labels, which keep those of their longest text.
    static std::size_t countNodes(Node* root) {
        // The root counts too: a node with two plain children gives 3, and a label gives 1
        // whatever it holds.
        std::size_t count = 1;
        if (dynamic_cast<BitmapLabel*>(root)) return count;
        for (Node* child : root->getChildren()) count += countNodes(child);
        return count;
    }
};

TEST_F(Interruption, ThePauseScreenAndTheBackgroundFreezeTheBattle) {
    ASSERT_TRUE(launchInto(kCountdownStage) && standBy(15));
    summon();
    ASSERT_TRUE(press("onPauseUp"));
    expectFrozenUntil([this] {
        // The screen keeps touches from the bar beneath it.
        const std::string before = describeBattle();
        // Still before the release, so a tap that reached the bar would show in the text, for
        // instance as a cooldown or a new unit.
        pilot.tap(MonsterBar::shared()->getSlotPos(1) - Vec2{0, 25});
        EXPECT_EQ(describeBattle(), before);
        EXPECT_TRUE(press("onClickContinue", PauseLayer::shared()));
    });

    summon();
    // Coming back does not resume play: the pause screen is up, and here the back key, not its
    // button, lifts it.
    pilot.goToBackground();
    pilot.run(30);
    pilot.comeToForeground();
    EXPECT_TRUE(PauseLayer::shared()->isVisible());
    expectFrozenUntil([this] { pilot.back(); });
}

TEST_F(Interruption, ATalkFreezesTheBattleAndNeitherTheKeyNorTheBackgroundLiftsIt) {
    // Only the stages before this one are won, so it is played for the first time and its talk is
    // due. launchInto would win it as well and so skip the talk.
    ASSERT_TRUE(goToLobby(pilot, [] { winStages(kPlainStage - 1); }) && startStage(pilot, kPlainStage));
    const TalkLayer* talk = findScreen<TalkLayer>();
    ASSERT_TRUE(pilot.runUntil([talk] { return talk->isVisible() && talk->acceptsTap(); }, 120));
    // Once the box could be seen, so that the key is not one dropped as it comes up.
    ASSERT_TRUE(waitUntilSeen(pilot, *talk));
    pilot.back();
    pilot.goToBackground();
    pilot.comeToForeground();
    EXPECT_FALSE(PauseLayer::shared()->isVisible());
    EXPECT_EQ(talk->getLineIndex(), 0) << "the key read a line";
    // standBy(0) answers the talk as a player would, which makes it the release.
    expectFrozenUntil([this] { EXPECT_TRUE(standBy(0)); });

    // Nor does the key end the talk of a loss, before which the result waits.
    battle().getRoad()->getStronghold(TT_Player)->setHealth(-1);
    // The level state is part of the test, so that a talk from earlier in the battle cannot pass
    // for the one at its end. It is asked again after the key, to show that the same talk still
    // stands.
    const auto isLossTalkShown = [talk] {
        return battle().getLevelState() == LS_EndTalk && talk->isVisible() && talk->acceptsTap();
    };
    ASSERT_TRUE(pilot.runUntil(isLossTalkShown, 30));
    ASSERT_TRUE(waitUntilSeen(pilot, *talk));
    pilot.back();
    pilot.run(1);
    EXPECT_TRUE(isLossTalkShown());
    EXPECT_EQ(talk->getLineIndex(), 0);
}

TEST_F(Interruption, ATapOnAFreeSpotOpensTheRingButADragFromItNever) {
    ASSERT_TRUE(launchInto(kPlainStage));
    // Scans from the right of the window to the left in steps of 8, at heights from 150 to 446,
    // and gives the spot reported for the first foundation without a building. A zero vector means
    // that none was found, which the caller has to check.
    const auto findFreeSpot = [] {
        Vec2 spot;
        std::string id;
        for (Vec2 point{winSize().width - 100, 0}; point.x > 0; point.x -= 8) {
            for (point.y = 150; point.y < 450; point.y += 8) {
                if (battle().getRoad()->isTouchFoundation(point, spot, id) &&
                    !battle().getRoad()->isFoundationBuildTrap(id))
                    return spot;
            }
        }
        return Vec2{};
    };
    const Vec2 spot = findFreeSpot();
    ASSERT_NE(spot, Vec2{});
    const BuildSelectRing* ring = findScreen<BuildSelectRing>();

    // It ends on the spot again, where a tap would count.
    pilot.press(spot);
    // Goes 120 to the left and back within a second. Start and end are the same point, so only the
    // way between them tells this from a tap.
    for (const float x : {0.0f, -60.0f, -120.0f, -60.0f, 0.0f}) {
        pilot.moveTo(spot + Vec2{x, 0});
        pilot.run(0.2f);
    }
    pilot.release(spot);
    pilot.run(1);
    EXPECT_FALSE(ring->isVisible());

    // Looked up afresh, so the tap does not depend on where the drag left the road.
    pilot.tap(findFreeSpot());
    EXPECT_TRUE(ring->isVisible());
}

TEST_F(Interruption, TheBombSweepCrossesTheLaneAndHandsTheBattleBack) {
    ASSERT_TRUE(launchInto(kPlainStage));
    // Nothing in play sets it off.
    battle().onChangeState(LS_Bomb, 0);
    pilot.run(1);
    EXPECT_TRUE(battle().bBmobGame());
    EXPECT_TRUE(pilot.runUntil([] { return battle().isInGame(); }, 15));
    // The sweep must leave this value at the window's width less the road's length: 960 and a road
    // of 1500 would give -540.
    EXPECT_FLOAT_EQ(battle().getDrl()->getCurValue(),
                    winSize().width - static_cast<float>(battle().getRoad()->getMaxLength()));
}

class StartingOver : public Interruption, public testing::WithParamInterface<int> {};

TEST_P(StartingOver, TenRestartsAndTenReturnsLeaveNothingBehind) {
    const int stage = GetParam();
    ASSERT_TRUE(launchInto(stage));
    // Sums up a battle just after its start as one text, so that a mismatch prints which count has
    // grown. Waiting for the battle's own time, not the pilot's, makes openings comparable after a
    // restart and after a return.
    const auto describeOpening = [this] {
        // At the same moment of each battle, so that as many enemies have come.
        EXPECT_TRUE(standBy(0) && pilot.runUntil([] { return battle().getLevelBattleTime() >= 1.25f; }, 2));
        int units = 0;
        battle().getRoad()->forEachMonster(TT_Player, [&](const Monster*) { ++units; });
        return formatText("%d friends, %zu icons, %zu on the strip, %d cards", units,
                          sight::all<InGameTowerIcon>(battle()).size(), countNodes(HUD::shared()),
                          scene().getTb()->getCardNum());
    };
    const std::string opening = describeOpening();
    std::size_t nodesInLobby = 0;

    // Even rounds restart from the pause screen and odd ones go through the lobby, ten of each.
    // Both ways must end in the opening first described.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(BattlePlayer(pilot, Tactics::plain(stage)).fight(12));
        ASSERT_TRUE(press("onPauseUp"));
        if (round % 2 == 0) {
            ASSERT_TRUE(press("onClickRestart"));
            pilot.run(0.5f);
        } else {
            // The road is gone once the battle has been taken down; the five seconds after that
            // let the lobby settle before its nodes are counted.
            ASSERT_TRUE(press("onClickHall") && pilot.runUntil([] { return !battle().getRoad(); }, 5));
            pilot.run(5);
            const std::size_t nodes = countNodes(&battle()) + countNodes(HUD::shared()) + countNodes(scene().getTb());
            // Round 1 is the first return and sets the measure, so the comparison starts to tell
            // from round 3. Measuring against a return, not the first lobby, leaves out what a
            // first battle creates once and keeps.
            if (round == 1) nodesInLobby = nodes;
            EXPECT_EQ(nodes, nodesInLobby);
            EXPECT_TRUE(sight::all<Monster>(scene()).empty());
            ASSERT_TRUE(startStage(pilot, stage));
        }
        EXPECT_EQ(describeOpening(), opening);
    }
}

INSTANTIATE_TEST_SUITE_P(ByStage, StartingOver, testing::Values(3, kCardStage));

TEST_F(Interruption, TheBackKeyAtAnyMomentOnTheWayIntoABattleLeavesAWayOut) {
    ASSERT_TRUE(goToLobby(pilot, [] { winStages(kPlainStage); }));
    // Eighteen tries, 0.35 seconds apart, from the very start of the fight's opening to 5.95
    // seconds into it.
    for (float delay = 0; delay < 6; delay += 0.35f) {
        SCOPED_TRACE(delay);
        ASSERT_TRUE(openBriefing(pilot, kPlainStage) && press("onStartFight"));
        pilot.run(delay);
        // Twice, so that it also meets a pause screen that is still opening, which drops it: the next key, once the
        // screen could be seen, closes it.
        pilot.back();
        pilot.back();
        ASSERT_TRUE(waitForCurtain(pilot));
        // A key pressed while the gate still holds something may be dropped, so this wait has to
        // come before the next one.
        ASSERT_TRUE(pilot.runUntil([] { return !Director::shared().sightGate().holdsAny(); }, 2));
        // Depending on the delay, the two keys may have left the pause screen open or not, so the
        // third is pressed only if it shows.
        if (PauseLayer::shared()->isVisible()) pilot.back();
        ASSERT_TRUE(standBy(1));
        pilot.run(0.5f);
        // Back to the lobby, where the next round opens the briefing again.
        ASSERT_TRUE(BattlePlayer(pilot, {}).leave());
    }
}

}  // namespace
}  // namespace lanehold
