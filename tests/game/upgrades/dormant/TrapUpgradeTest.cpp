/*
 * Plays the trap selector and its level-up screen by touch, on small layouts, pictures and tables
 * that the fixture writes, and reads the outcome from the texts and pictures in view and from the
 * profile. openSelector loads the trap table, builds both layers on its first call and shows the
 * grid; tapGrid then opens a trap. Gems, track levels and the cooldown live in the shared
 * PlayerInfo, so what one layer spends or ends counts for the other. Tests that need the layers
 * without the table, or before the selector is shown, call build themselves.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <tuple>

#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "game/config/ConfigManager.h"
#include "game/core/ResourceManager.h"
#include "game/hud/dormant/TrapLockDescriptionLayer.h"
#include "game/lobby/dormant/StartLayer.h"
#include "game/profile/PlayerInfo.h"
#include "game/support/FixtureScreenTest.h"
#include "game/support/Sight.h"
#include "game/upgrades/UpgradeCooldown.h"
#include "game/upgrades/UpgradeLine.h"
#include "game/upgrades/dormant/TrapTableViewCell.h"
#include "game/upgrades/dormant/TrapUpgradeLayer.h"
#include "game/upgrades/dormant/TrapUpgradeSelectCell.h"
#include "game/upgrades/dormant/TrapUpgradeSelectLayer.h"
#include "pilot/Navigation.h"

namespace lanehold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// cooldownP and readyP share the place (260, 40), so if the layer showed the wrong one, it would
// cover the other.
constexpr const char* kSelectorLayout = R"(
    Sprite { member = "bkg", picture = "panel.png", anchor = 0 },
    kit.counter { icon = "gem", label = "diamondLabel", at = { 100, 600 } },
    kit.heading { member = "coolDownTitleLabel", at = { 120, 40 } },
    kit.heading { member = "coolDownTimeLabel", at = { 400, 40 } },
    kit.heading { member = "cooldownCostLabel", at = { 600, 40 } },
    kit.icon { icon = "pill", member = "cooldownProBkg", at = { 400, 40 } },
    kit.icon { icon = "clock", member = "cooldownP", at = { 260, 40 } },
    kit.icon { icon = "check", member = "readyP", at = { 260, 40 } },
    kit.icon { icon = "up", member = "readyIcon", at = { 300, 40 } },
    Menu {
        kit.button { member = "cooldownItem", handler = "onCooldownItem", sound = false, icon = "gem", at = { 780, 40 } },
        kit.closeButton { handler = "onCloseItem", sound = false, at = { 920, 600 } },
    },
)";

// The ElementsAre checks list texts in the order these labels stand in, from trapNameLabel to
// bubblePro, so keep both in step. levelUp, lockUp and levelUpMax share one place, for a level
// that can be bought, one that is locked and a track at its end.
constexpr const char* kScreenLayout = R"(
    kit.shade(),
    kit.window { size = { 560, 440 }, label = "trapNameLabel",
        kit.ink { member = "attLabel", at = { "50%", 300 } },
        kit.ink { member = "attRemainLabel", at = { "50%", 260 } },
        kit.ink { member = "instructionLabel", at = { "50%", 220 } },
        kit.ink { member = "costLabel", at = { "50%", 140 } },
        kit.ink { member = "nextLabel", text = "Next" },
        kit.icon { icon = "twinkle", member = "attackPageBkg" },
        kit.icon { icon = "leaf", member = "endurePageBkg" },
        kit.icon { icon = "map", member = "buildPageBkg" },
        kit.icon { icon = "star", member = "levelUpMax", at = { "50%", 80 }, kit.ink { text = "Top" } },
        kit.card { member = "lockBubbleNode", size = { 240, 160 }, at = { 440, 200 },
            kit.ink { member = "bubbleTitle", at = { "50%", 130 } },
            kit.ink { member = "bubbleContent", at = { "50%", 100 } },
            kit.ink { member = "bubbleProTitle", at = { "50%", 60 } },
            kit.ink { member = "bubblePro", at = { "50%", 30 } },
            Menu { kit.closeButton { handler = "onCloseBubbleUp", sound = false } },
        },
        Menu {
            kit.button { member = "attackItem", handler = "onPageAttack", size = { 120, 60 }, at = { 140, 360 } },
            kit.button { member = "endureItem", handler = "onPageEndure", size = { 120, 60 }, at = { 280, 360 } },
            kit.button { member = "buildItem", handler = "onPageBuild", size = { 120, 60 }, at = { 420, 360 } },
            kit.button { member = "levelUp", handler = "onLevelUp", icon = "up", at = { "50%", 80 } },
            kit.button { member = "lockUp", handler = "onLockUp", icon = "lock", at = { "50%", 80 } },
            kit.closeButton { handler = "onClose" },
        },
    },
    timelines = popTimelines,
)";

/// Seven traps. "a" has three attack levels, of which the last needs two wins; all of "b" needs a win, but only the
/// attack of "c".
constexpr const char* kTable =
    "trapID,grade.upgradePrice,grade.requirement,grade.upgradeName,grade.instruction,grade.preview,"
    "endure.upgradePrice,endure.requirement,build.upgradePrice,build.requirement,build.upperLimit\n"
    "-\n"
    "a,10,,spikes,sharp,texture/TrapUpgrade.pkg/spikes.png,1,,1,,3\n"
    "a,20,,blades,sharper,texture/TrapUpgrade.pkg/blades.png,7,,9,,5\n"
    "a,30,wins_2,blades,sharper,texture/TrapUpgrade.pkg/blades.png,,,,,\n"
    "b,1,wins_1,pit,,texture/TrapUpgrade.pkg/spikes.png,1,wins_1,1,wins_1,1\n"
    "c,1,wins_1,pit,,texture/TrapUpgrade.pkg/spikes.png,1,,1,,1\n"
    "camp,1,,pit,,texture/TrapUpgrade.pkg/blades.png,1,,1,,1\n"
    "e,1,,pit,,texture/TrapUpgrade.pkg/spikes.png,1,,1,,1\n"
    "f,1,,pit,,texture/TrapUpgrade.pkg/spikes.png,1,,1,,1\n"
    "g,1,,net,,texture/TrapUpgrade.pkg/blades.png,1,,1,,4\n";

constexpr const char* kLock = "TrapUpgrade.pkg/lockIcon";
constexpr const char* kHighestMark = "TrapUpgrade.pkg/max";
constexpr const char* kBlades = "TrapUpgrade.pkg/blades";

class TrapUpgrade : public FixtureScreenTest {
protected:
    TrapUpgrade() {
        addPictures({"TrapUpgrade.pkg/progressHit", "TrapUpgrade.pkg/trapsIconBackground",
                     "TrapUpgrade.pkg/tapsIconBg02", "TrapUpgrade.pkg/spikes", kHighestMark, kLock});
        // The size matters to the test of the plain cell, which follows the picture's corner (40,
        // 20) to the corner of the cell.
        addPictures({kBlades}, {40, 20});
        writePicture("panel.png", 960, 640);

        useTexts({{"spikes", "Spikes"},
                  {"blades", "Blades"},
                  {"pit", "Pit"},
                  {"net", "Net"},
                  {"sharp", "Sharp"},
                  {"sharper", "Sharper"},
                  {"gradeAttributte", "Attack"},
                  {"endureAttributte", "Endurance"},
                  {"buildAttributte", "Number"},
                  {"trapUnLockBubbleTitle", "Locked"},
                  {"trapUpagerdeProgressTitle", "So far"},
                  {"unlock_wins_1", "Win once"},
                  {"unlock_wins_2", "Win twice"},
                  {"upgradeInCooldown", "Waiting"},
                  {"upgradeCooldownEnd", "Ready"},
                  {"days", "d"},
                  {"hours", "h"},
                  {"minutes", "m"},
                  {"seconds", "s"}});
        // The table is written here but loaded later, which lets one test run without it. Blank
        // fields end a track: the third row of "a" fills in the attack alone, so endurance and
        // build stop at two levels ("2/2", "1/2") while the attack has three. A row's price is
        // that of reaching the row: going from attack level 1 to 2 costs 20, not 10.
        writeFile("traps/tracks.csv", kTable);
        // A requirement in the trap table names a conditionId here, and the last column is the key
        // of a text. So wins_2 leads to "Win twice", and its num of 2 is the second figure in
        // "1/2".
        writeTable("unlock/unlockCondition.csv", "conditionId,unlockType,num,condition1,condition2,description",
                   {"wins_1,1,1,0,0;1;2;3,unlock_wins_1", "wins_2,1,2,0,0;1;2;3,unlock_wins_2"});
        enterScene();
    }

    void build() {
        selector = open<TrapUpgradeSelectLayer>("TrapUpgradeSelectLayer", kSelectorLayout);
        selector->initData(nullptr, &levelScene(), ResourceManager::shared(), ConfigManager::shared());
        screen = open<TrapUpgradeLayer>("TrapUpgradeLayer", kScreenLayout);
        screen->initData(nullptr, &levelScene(), ResourceManager::shared(), ConfigManager::shared());
    }

    // Can be called again within a test: the table is reloaded and the gems are replaced, but the
    // layers stay the same. Gems, and a cooldown if the test needs one, are set before the
    // selector is shown, so that it opens with them.
    void openSelector(int gems = 0) {
        ConfigManager::shared()->loadTrapUpgradeConfig("traps/tracks.csv");
        if (!selector) build();
        profile().diamondNum.setValue(gems);
        levelScene().setTrapUpgradeSelectLayerShow(true);
    }

    /// The cell of the grid that shows this trap, or null.
    Node* cellOf(const std::string& id) {
        const auto showsIt = [&id](Node& node) {
            const auto* cell = dynamic_cast<TrapUpgradeSelectCell*>(&node);
            // A hidden cell does not count, even if it still holds the id.
            return cell && cell->isVisible() && cell->getTrapUID() == id;
        };
        return findNode(showsIt, selector);
    }

    /// Of the six places in view; the top row is 0.
    void tapGrid(int column, int row) {
        // Places are 320 by 230 and the tap goes to the middle: (0, 1) gives (160, 205). Traps
        // fill each column from the top before the next one begins, so unscrolled "a" is (0, 0),
        // "b" is (0, 1) and "c" is (1, 0).
        tap({160 + 320.0f * static_cast<float>(column), 435 - 230.0f * static_cast<float>(row)});
        run(0.3f);
    }

    static PlayerInfo& profile() { return *PlayerInfo::shared(); }

    // Both are null until build has run.
    TrapUpgradeSelectLayer* selector = nullptr;
    TrapUpgradeLayer* screen = nullptr;
};

TEST_F(TrapUpgrade, TheGridShowsEachTrapAsTheProfileHasIt) {
    // This has to come first: the next line calls front() on trapKindDatas, which must not be
    // empty.
    profile().upgradeTrapGradeLEvel("a");
    profile().trapKindDatas.front()->traps.push_back(oo::makeObject<TrapData>());
    openSelector();

    // The last text is what is left to place out of the build limit: the limit at build level 1 is
    // 3 and one trap was pushed above, hence "2/3".
    EXPECT_THAT(sight::texts(*cellOf("a")), ElementsAre("Blades", "lv2", "2/3"));
    EXPECT_EQ(sight::pictures(*cellOf("a"), kBlades).size(), 1u);
    EXPECT_EQ(sight::pictures(*cellOf("a"), kHighestMark).size(), 0u);
    // Each track of "c" has a single level, so it counts as highest even though its attack still
    // needs a win.
    EXPECT_EQ(sight::pictures(*cellOf("c"), kHighestMark).size(), 1u);
    EXPECT_EQ(sight::pictures(*cellOf("b"), kLock).size(), 1u);
    EXPECT_EQ(sight::pictures(*cellOf("c"), kLock).size(), 0u) << "one open track is enough";

    tapGrid(0, 1);
    EXPECT_FALSE(screen->isVisible()) << "a locked trap";
    tapButton("onCloseItem");
    EXPECT_FALSE(selector->isVisible());
}

TEST_F(TrapUpgrade, TheStartMenuOpensTheSelectorAndClosingItBringsTheMenuBack) {
    ConfigManager::shared()->loadTrapUpgradeConfig("traps/tracks.csv");
    build();
    writeLayout("StartLayer", R"(kit.button { class = "ControlButton", member = "upgradeItem", handler = "onUpgradeUp",
                                              sound = false, icon = "star", at = { 480, 320 } })");
    levelScene().loadingStartLayer();
    auto* menu = find<StartLayer>();
    ASSERT_TRUE(menu);
    levelScene().setStartLayerShow(true);
    tapButton("onUpgradeUp");
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(selector->isVisible());
    ASSERT_TRUE(cellOf("a"));

    tapButton("onCloseItem");
    EXPECT_FALSE(selector->isVisible());
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(TrapUpgrade, ALockedTrapOpensThePopupThatSaysWhatUnlocksIt) {
    writeLayout("TrapLockDescriptionLayer", R"(kit.ink { member = "unlockContent", at = { 480, 320 } })");
    levelScene().loadingTrapLockDescriptionLayer();
    openSelector();
    tapGrid(0, 1);
    auto* popup = find<TrapLockDescriptionLayer>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_THAT(sight::texts(*popup), ElementsAre("Win once"));
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(TrapUpgrade, TheRowsScrollAsOneAndTheGapAtTheEndIgnoresTaps) {
    openSelector();
    // Seven traps take four columns, 1280 wide in a view of 960, so the grid can move by 320 at
    // most, although the drag covers 600. The fourth column then starts at 960 - 320 = 640, with
    // "g" on top and the gap below it.
    drag({800, 200}, {200, 200}, 0.5f);
    run(2);
    ASSERT_TRUE(cellOf("g"));
    EXPECT_TRUE(isNear(cellOf("g")->convertToWorldSpace({}), {640, 320}));
    EXPECT_THAT(sight::texts(*cellOf("g")), ElementsAre("Net", "lv1", "4/4"));

    tapGrid(2, 1);
    EXPECT_FALSE(screen->isVisible());
    tapGrid(2, 0);
    EXPECT_THAT(sight::texts(*screen), Contains("Net"));
}

TEST_F(TrapUpgrade, WithoutTheTableTheGridIsEmptyAndAPageHasOnlyItsTitle) {
    build();
    levelScene().setTrapUpgradeSelectLayerShow(true);
    EXPECT_THAT(sight::texts(*selector), ElementsAre("0", "Ready"));
    levelScene().setTrapUpgradeLayerShow("a");
    // "Next" and "Top" are fixed texts of the layout, so the title is all that the layer adds.
    EXPECT_THAT(sight::texts(*screen), ElementsAre("Attack", "Next", "Top"));
}

TEST_F(TrapUpgrade, TheCooldownShowsItsTwoLargestUnitsAndAGemForEachFiveMinutesBegun) {
    // The price is the seconds divided by 300, rounded up: 301 gives 2, and 86460 gives 288.2 and
    // so 289. Units of zero are left out of the text, so 86460 reads "1d1m" with no hours, while
    // 90061 drops its minute and second after "1d1h".
    for (auto [seconds, text, price] : {std::tuple{1, "1s", "1"},
                                        {300, "5m", "1"},
                                        {301, "5m1s", "2"},
                                        {86460, "1d1m", "289"},
                                        {90061, "1d1h", "301"}}) {
        upgradeCooldown::start(Tab_Buildings, seconds);
        openSelector();
        EXPECT_THAT(sight::texts(*selector), IsSupersetOf({"Waiting", text, price})) << seconds;
    }

    upgradeCooldown::start(Tab_Buildings, 8);
    openSelector();
    run(2.1f);
    // Progress moves in whole seconds: after 2.1 of 8 seconds it is 2 / 8, or 25 percent, not
    // 26.25.
    EXPECT_FLOAT_EQ(findScreen<ProgressTimer>(selector)->getPercentage(), 25);
    run(7);
    EXPECT_THAT(sight::texts(*selector), Contains("Ready"));
    EXPECT_FALSE(findButton("onCooldownItem"));
    EXPECT_EQ(profile().trapUpgradeCooldownTime.getValue(), 0);
}

TEST_F(TrapUpgrade, EndingTheCooldownSpendsItsPriceAndEndsItForTheLevelUpScreenToo) {
    // 3600 seconds cost 3600 / 300 = 12 gems, so 11 must leave both gems and cooldown alone, and
    // 12 must end it with nothing left.
    upgradeCooldown::start(Tab_Buildings, 3600);
    openSelector(11);
    tapButton("onCooldownItem");
    EXPECT_EQ(levelScene().getDiamond(), 11);

    openSelector(12);
    tapButton("onCooldownItem");
    EXPECT_THAT(sight::texts(*selector), IsSupersetOf({"0", "Ready"}));
    EXPECT_EQ(profile().costDiamond.getValue(), 12);
    EXPECT_EQ(upgradeCooldown::secondsLeft(Tab_Buildings), 0);

    upgradeCooldown::start(Tab_Buildings, 60);
    openSelector(5);
    // The tap comes an hour into a cooldown of 60 seconds. A price worked out from 60 - 3600
    // seconds would be below zero, and taking it off would add gems, so the balance has to stay at
    // 5.
    passTime(std::chrono::hours(1));
    tapButton("onCooldownItem");
    EXPECT_EQ(levelScene().getDiamond(), 5) << "a cooldown long over pays nothing out";
}

TEST_F(TrapUpgrade, ALevelNeedsItsPriceInHandAndNoCooldown) {
    // One gem short of the 20 for attack level 2, so the tap must change nothing.
    openSelector(19);
    tapGrid(0, 0);
    EXPECT_THAT(sight::texts(*screen), ElementsAre("Spikes", "Attack", "1/3", "Sharp", "20"));
    tapButton("onLevelUp");
    EXPECT_EQ(profile().getTrapGradeLevel("a"), 1);

    // Now the price is met and the cooldown alone stands in the way; the run of 4 seconds further
    // down outlasts its 3.
    upgradeCooldown::start(Tab_Buildings, 3);
    openSelector(20);
    levelScene().refreshTrapUpgradeCD();
    tapButton("onLevelUp");
    EXPECT_EQ(profile().getTrapGradeLevel("a"), 1);

    run(4);
    tapButton("onLevelUp");
    // No price follows "Sharper", because the third attack level is locked behind wins_2.
    EXPECT_THAT(sight::texts(*screen), ElementsAre("Blades", "Attack", "2/3", "Sharper"));

    tapButton("onPageEndure");
    EXPECT_FALSE(findButton("onPageEndure"));
    tapButton("onLevelUp");
    EXPECT_THAT(sight::texts(*screen), ElementsAre("Blades", "Endurance", "2/2", "Top"));

    tapButton("onPageBuild");
    EXPECT_THAT(sight::texts(*screen), ElementsAre("Blades", "Number", "1/2", "9"));
    // The three levels taken here are priced 20, 7 and 9, 36 in all, and go through on the 20 gems
    // set above. No cooldown comes between them either.
    tapButton("onLevelUp");
    EXPECT_EQ(profile().trapKindDatas.front()->buildLevel, 2);

    tapButton("onClose");
    run(0.2f);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(selector->isVisible());
}

TEST_F(TrapUpgrade, TheLockBubbleNamesTheConditionInTheWay) {
    openSelector();
    tapGrid(1, 0);
    tapButton("onLockUp");
    EXPECT_THAT(sight::texts(*screen), ElementsAre("Pit", "Attack", "1/1", "Locked", "Win once", "So far", "0/1"));
    // The tap falls where the grid has "a", but the screen goes on showing the pit: it closes the
    // bubble and does not reach the cell beneath.
    tapGrid(0, 0);
    EXPECT_THAT(sight::texts(*screen), ElementsAre("Pit", "Attack", "1/1"));

    winStages(1);
    // At attack level 2 the next row is the one that asks for wins_2, and the single win so far
    // makes it "1/2".
    profile().upgradeTrapGradeLEvel("a");
    levelScene().setTrapUpgradeLayerShow("a");
    run(0.3f);
    tapButton("onLockUp");
    EXPECT_THAT(sight::texts(*screen), IsSupersetOf({"Win twice", "1/2"}));
}

TEST_F(TrapUpgrade, TheTabsSwitchPagesAndTheBubbleClosesByItsButtonOrASecondTap) {
    openSelector();
    tapGrid(1, 0);
    tapButton("onPageEndure");
    Node* endurance = sight::label(*screen, "Endurance");
    ASSERT_TRUE(endurance);
    // The first letter of the title is a child node of its own, under tag 0, and is checked for
    // its colour and its one running action.
    Node* firstLetter = endurance->getChildByTag(0);
    ASSERT_TRUE(firstLetter);
    EXPECT_EQ(firstLetter->getColor(), (Color3{255, 255, 0}));
    EXPECT_EQ(firstLetter->numberOfRunningActions(), 1);
    EXPECT_FALSE(findButton("onPageEndure"));

    tapButton("onPageAttack");
    EXPECT_THAT(sight::texts(*screen), ElementsAre("Pit", "Attack", "1/1"));
    EXPECT_FALSE(findButton("onPageAttack"));
    EXPECT_TRUE(findButton("onPageEndure"));

    tapButton("onLockUp");
    EXPECT_THAT(sight::texts(*screen), Contains("Win once"));
    tapButton("onLockUp");
    EXPECT_THAT(sight::texts(*screen), ElementsAre("Pit", "Attack", "1/1"));

    tapButton("onLockUp");
    tapButton("onCloseBubbleUp");
    EXPECT_TRUE(log.has("TrapUpgradeLayer::onCloseBubbleUp"));
    EXPECT_THAT(sight::texts(*screen), ElementsAre("Pit", "Attack", "1/1"));
}

TEST_F(TrapUpgrade, ThePlainCellIsFilledByItsPictureUntilItIsSelected) {
    ConfigManager::shared()->loadTrapUpgradeConfig("traps/tracks.csv");
    auto* cell = makeAutoreleased<TrapTableViewCell>();
    levelScene().addChild(cell);
    cell->initData(0, ConfigManager::shared(), ResourceManager::shared(), {80, 80});
    cell->updateData(0, ConfigManager::shared(), ResourceManager::shared(), {80, 100});
    ASSERT_EQ(sight::pictures(*cell, kBlades).size(), 1u);
    // The picture's far corner lands on (80, 100), so it is stretched by 2 across and by 5 upwards
    // without keeping its proportions, and the size given to updateData replaces the {80, 80} of
    // initData.
    EXPECT_TRUE(isNear(sight::pictures(*cell, kBlades).front()->convertToWorldSpace({40, 20}), {80, 100}));

    cell->setSelect(true);
    EXPECT_EQ(sight::pictures(*cell, kBlades).size(), 0u);
    EXPECT_THAT(sight::texts(*cell), ElementsAre("123"));
    // Num must be back at 0 once the cell is gone, so the cell is taken out of the scene, and a
    // step is run, before the check.
    cell->removeFromParent();
    step();
    EXPECT_EQ(TrapTableViewCell::Num, 0);
}

}  // namespace
}  // namespace lanehold
