/*
 * Checks two layers that the level scene loads on request, the battle data panel and the popup
 * that tells why a trap is locked. Both are built from small layouts written here, and the fixture
 * constructors write those layouts and the pictures, texts and tables before a loader runs. The
 * tests then call the setters and read the result from the screen: sight lists the texts, pictures
 * and buttons that can be seen, and the log tells which handler ran.
 */
#include <gmock/gmock.h>

#include <string>
#include <tuple>

#include "engine/ui/Button.h"
#include "game/config/ConfigManager.h"
#include "game/hud/dormant/GameBattleDataLayer.h"
#include "game/hud/dormant/TrapLockDescriptionLayer.h"
#include "game/support/FixtureScreenTest.h"
#include "game/support/Sight.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The panel binds its fields by these member names. The order of the nodes matters too:
// sight::texts returns clock, goal progress, goal, health, wave and wave total in this order, and
// the tests compare whole lists.
constexpr const char* kPanelLayout = R"(
    Node { member = "clockNode", size = { 160, 40 }, at = { 40, 590 },
        kit.icon { icon = "clock", at = { 20, 20 } },
        kit.heading { member = "clockLabel", at = { 100, 20 } },
    },
    Sprite { member = "goalBkg", picture = kit.picture "pill", at = { 320, 610 },
        Sprite { member = "goalIcon", picture = kit.picture "star", at = { 10, 18 } },
        kit.heading { member = "goalProLabel", at = { 40, 18 } },
        kit.heading { member = "goalLabel", at = { 70, 18 } },
    },
    kit.heading { member = "healthLabel", at = { 560, 610 } },
    kit.heading { member = "waveProLabel", at = { 680, 610 } },
    kit.heading { member = "waveLabel", at = { 720, 610 } },
    Menu { kit.roundButton { member = "pauseItem", handler = "onPauseItemUp", sound = false, icon = "pause", at = { 900, 600 } } },
)";

constexpr const char* kKill = "InGame.pkg/goal_kill";
constexpr const char* kResource = "InGame.pkg/goal_G";
constexpr const char* kItem = "InGame.pkg/goal_item";

class BattleDataPanel : public FixtureScreenTest {
protected:
    BattleDataPanel() {
        addPictures({kKill, kResource, kItem});
        writeLayout("GameBattleDataLayer", kPanelLayout);
    }

    // Calls the loader twice, so the tests run after a repeated load; the second call must not add
    // another panel.
    GameBattleDataLayer* load() {
        levelScene().loadingGameBattleDataLayer();
        levelScene().loadingGameBattleDataLayer();
        return find<GameBattleDataLayer>();
    }
};

TEST_F(BattleDataPanel, TheScenesLoaderAddsItOnceHiddenAndWithoutItsPauseButton) {
    enterScene();
    GameBattleDataLayer* panel = load();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getZOrder(), 76);
    EXPECT_EQ(panel->getTag(), 76);
    int panels = 0;
    for (Node* child : runningScene().getChildren()) panels += dynamic_cast<GameBattleDataLayer*>(child) != nullptr;
    EXPECT_EQ(panels, 1);

    panel->setVisible(true);
    EXPECT_THAT(sight::all<Button>(*panel), IsEmpty());
    panel->setPauseItemVisible(true);
    EXPECT_EQ(sight::all<Button>(*panel).size(), 1u);
}

TEST_F(BattleDataPanel, ShowsTheClockInMinutesAndSecondsOfTwoDigitsAtLeast) {
    enterScene();
    GameBattleDataLayer* panel = load();
    panel->setVisible(true);
    // Minutes are not carried over into hours: 125 is 2 * 60 + 5 and gives 02:05, while 6001 is
    // 100 * 60 + 1 and needs a third digit.
    for (auto [seconds, text] :
         {std::tuple{0, "00:00"}, {9, "00:09"}, {59, "00:59"}, {125, "02:05"}, {600, "10:00"}, {6001, "100:01"}}) {
        panel->setRemainTime(seconds);
        EXPECT_THAT(sight::texts(*panel), ElementsAre(text)) << seconds;
    }
    panel->setRemainTimeShow(false);
    EXPECT_THAT(sight::texts(*panel), IsEmpty());
    // Hiding the clock keeps its text, so the last time comes back without another setRemainTime.
    panel->setRemainTimeShow(true);
    EXPECT_THAT(sight::texts(*panel), ElementsAre("100:01"));
}

TEST_F(BattleDataPanel, ShowsTheWavesTheHealthAndAGoalWhoseIconFollowsItsType) {
    enterScene();
    GameBattleDataLayer* panel = load();
    panel->setVisible(true);
    panel->setRemainTime(125);
    panel->setBattleWaveNum(3);
    panel->setAllWavesNum(7);
    panel->setRemainHp(12);
    // On this panel these two calls hide nothing: 12, 3 and /7 stay in the lists below.
    panel->setBattleWaveNumShow(false);
    panel->setRemainHpShow(false);
    panel->setBattleGoalData(1, 10);
    panel->setBattleProNum(4);
    EXPECT_THAT(sight::texts(*panel), ElementsAre("02:05", "4", "/10", "12", "3", "/7"));
    EXPECT_EQ(sight::pictures(*panel, kKill).size(), 1u);

    // Type 4 has no picture of its own, yet the new goal count is still taken over: the text
    // changes to /20 beside the old icon.
    panel->setBattleGoalData(4, 20);
    EXPECT_THAT(sight::texts(*panel), ElementsAre("02:05", "4", "/20", "12", "3", "/7"));
    EXPECT_EQ(sight::pictures(*panel, kKill).size(), 1u) << "an unknown type keeps the icon";

    // Type 0 stands for no goal and hides the progress, the count and the icon together. The
    // progress of 4 is kept and shows again with the next known type.
    panel->setBattleGoalData(0, 30);
    EXPECT_THAT(sight::texts(*panel), ElementsAre("02:05", "12", "3", "/7"));
    EXPECT_EQ(sight::pictures(*panel, kKill).size(), 0u);

    for (auto [type, picture] : {std::pair{2, kResource}, {3, kItem}}) {
        panel->setBattleGoalData(type, 30);
        EXPECT_THAT(sight::texts(*panel), ElementsAre("02:05", "4", "/30", "12", "3", "/7")) << type;
        EXPECT_EQ(sight::pictures(*panel, picture).size(), 1u) << type;
    }
}

TEST_F(BattleDataPanel, WithoutItsNodesTheSettersDoNothing) {
    // Replaces the layout from the constructor, so it has to come before the load. clockLabel is a
    // sprite where a label is expected and stays unbound, waveLabel is bound, and the other
    // members are absent.
    writeLayout("GameBattleDataLayer", R"(Sprite { member = "clockLabel", picture = kit.picture "clock" },
                                          kit.heading { member = "waveLabel", text = "waves" })");
    enterScene();
    GameBattleDataLayer* panel = load();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(log.has("member clockLabel is a node of the wrong type"));
    panel->setVisible(true);
    panel->setRemainTime(5);
    panel->setRemainTimeShow(false);
    panel->setBattleGoalData(1, 3);
    panel->setBattleProNum(1);
    panel->setRemainHp(2);
    panel->setBattleWaveNum(1);
    panel->setPauseItemVisible(true);
    EXPECT_THAT(sight::texts(*panel), ElementsAre("waves"));
    panel->setAllWavesNum(4);
    EXPECT_THAT(sight::texts(*panel), ElementsAre("/4"));
}

TEST_F(BattleDataPanel, ItsPauseButtonPausesTheBattle) {
    writeLayout("PauseLayer", "");
    start();
    GameBattleDataLayer* panel = load();
    panel->setVisible(true);
    panel->setPauseItemVisible(true);
    tapButton("onPauseItemUp");
    EXPECT_TRUE(log.has("GameBattleDataLayer::onPauseItemUp"));
    EXPECT_TRUE(battle().bPauseGame());
}

constexpr const char* kPopupLayout = R"(
    kit.shade(),
    kit.window { size = { 420, 300 }, title = "Locked", label = "unlockTitle",
        kit.ink { member = "unlockContent", at = { "50%", 150 } },
        Menu { kit.closeButton { handler = "onCloseUp", sound = false } },
    },
    timelines = popTimelines,
)";

/// The lock of a trap is the condition of its first build level.
constexpr const char* kLegacyTable =
    "trapID,grade.upgradePrice,build.upgradePrice,build.requirement\n"
    "-\n"
    "twice,1,1,wins_2\n"
    "twice,1,1,wins_1\n"
    "unbuilt,1,,\n"
    "free,1,1,\n"
    "odd,1,1,nowhere\n";

class TrapLockPopup : public FixtureScreenTest {
protected:
    // traps/tracks.csv is written but not loaded here, so a test can see the popup both before and
    // after the table is known. A description is reached in steps: the trap's requirement names a
    // condition, whose description column names a text.
    TrapLockPopup() {
        useTexts({{"unlock_wins_1", "Win once"}, {"unlock_wins_2", "Win twice"}});
        writeFile("traps/tracks.csv", kLegacyTable);
        writeTable("unlock/unlockCondition.csv", "conditionId,unlockType,num,condition1,condition2,description",
                   {"wins_1,1,1,0,0;1;2;3,unlock_wins_1", "wins_2,1,2,0,0;1;2;3,unlock_wins_2"});
        writeLayout("TrapLockDescriptionLayer", kPopupLayout);
        enterScene();
        levelScene().loadingTrapLockDescriptionLayer();
        popup = find<TrapLockDescriptionLayer>();
    }

    TrapLockDescriptionLayer* popup = nullptr;
};

TEST_F(TrapLockPopup, DescribesTheConditionOfTheTrapsFirstBuildLevel) {
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getZOrder(), 86);
    EXPECT_EQ(popup->getTag(), 86);

    levelScene().setTrapLockDescriptionShow("twice");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_THAT(sight::texts(*popup), ElementsAre("Locked")) << "the old table is not loaded";
    // setTrapLockDescriptionShow makes the popup visible without a timeline, while setShow plays
    // one.
    EXPECT_EQ(sight::timeline(*popup), "");

    ConfigManager::shared()->loadTrapUpgradeConfig("traps/tracks.csv");
    levelScene().setTrapLockDescriptionShow("twice");
    // The trap has two rows and the first decides: wins_2 leads to unlock_wins_2 and so to "Win
    // twice".
    EXPECT_THAT(sight::texts(*popup), ElementsAre("Locked", "Win twice"));
    // A trap without a build level, without a requirement, with an unknown condition or without a
    // row leaves just the title, so the text of the trap shown before must be cleared.
    for (const char* trap : {"unbuilt", "free", "odd", "unknown"}) {
        levelScene().setTrapLockDescriptionShow(trap);
        EXPECT_THAT(sight::texts(*popup), ElementsAre("Locked")) << trap;
    }
}

TEST_F(TrapLockPopup, TakesEveryTouchWhileItShowsAndClosesByItsButtonOrItsTimeline) {
    ASSERT_TRUE(popup);
    EXPECT_TRUE(tapGoesThrough({100, 100}));

    popup->setShow(true);
    EXPECT_EQ(sight::timeline(*popup), "show");
    run(0.3f);
    EXPECT_TRUE(log.has("TrapLockDescriptionLayer::onShowAnim"));
    EXPECT_FALSE(tapGoesThrough({100, 100}));
    EXPECT_TRUE(log.has("TrapLockDescriptionLayer::onTouchBegan"));

    popup->setShow(false);
    // The popup stays on screen until its closing timeline ends; after onCloseAnim it is hidden
    // and touches pass through again.
    EXPECT_TRUE(popup->isVisible());
    run(0.2f);
    EXPECT_TRUE(log.has("TrapLockDescriptionLayer::onCloseAnim"));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(tapGoesThrough({100, 100}));

    levelScene().setTrapLockDescriptionShow("twice");
    tapButton("onCloseUp");
    EXPECT_TRUE(log.has("TrapLockDescriptionLayer::onClose"));
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace
}  // namespace lanehold
