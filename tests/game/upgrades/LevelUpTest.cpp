/*
 * Buys levels for soldiers and buildings by pressing the buttons of the level-up screen, then
 * checks labels, gems, stored levels and waiting times. The helpers of `LevelUp` open a tab,
 * scroll to a row and buy, and the expected numbers come from the config tables, so the tests
 * follow a change of prices. Profile, gems and clock are shared by the steps of a test, so each
 * step builds on what the one before it spent or started. The last part holds a finger on paying
 * buttons while their screens close under it.
 */
#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/config/BattleResourceLevelConfig.h"
#include "game/config/MonsterConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/TrapUpgradeCfg.h"
#include "game/core/Translation.h"
#include "game/lobby/LobbyLayer.h"
#include "game/monsters/Monster.h"
#include "game/support/Sight.h"
#include "game/upgrades/FinishCoolDownLayer.h"
#include "game/upgrades/LockPayLayer.h"
#include "game/upgrades/SoldierLvUpLayer.h"
#include "game/upgrades/SpendingTest.h"
#include "game/upgrades/UpgradeCooldown.h"
#include "pilot/BattlePlayer.h"

namespace lanehold {
namespace {

using std::to_string;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// More than the purchases of one test use up, so that a refusal has another reason than lack of
// gems.
constexpr int kPlenty = 100'000;
/// Enough wins that the first soldier's second and third level are open.
constexpr int kVeteran = 12;

class LevelUp : public SpendingTest {
protected:
    using SpendingTest::SpendingTest;

    // Waits after the press, since the tests go on to touch the screen at once.
    void open(UpgradeTab tab) {
        press(tab == Tab_Soldiers ? "onClickSoldier" : "onClickArchitecture");
        seeing(screen());
    }
    /// What came up is looked at before a finger or a key goes to it.
    void seeing(const Node& shown) { ASSERT_TRUE(waitUntilSeen(pilot, shown)); }
    // Scrolls down one arrow press at a time until the row can be touched. At most `row` presses
    // are made, so a list that stops early ends in a failed assertion and not in an endless loop.
    // The arrow only leads downwards: a row above the visible part is not found.
    void tapRow(int row) {
        for (int presses = 0; presses < row && !isInView(row); ++presses) press("onDownArrowClick");
        ASSERT_TRUE(isInView(row));
        pilot.tap(middleOf(row));
    }
    // The run outlasts the flourish of a purchase, during which the button takes no second tap.
    // Without it, two purchases in a row would count as one.
    void buy() {
        press("onClickLvUp", &screen());
        pilot.run(1.1f);
    }

    static SoldierLvUpLayer& screen() { return *LevelScene::shared()->getSoldierLayer(); }
    static TableView& list() { return *screen().getList(); }
    static Node& finishDialog() { return *findScreen<FinishCoolDownLayer>(); }
    static Node& unlockDialog() { return *findScreen<LockPayLayer>(); }

    // Rows count from 0, in the order of the monster index table, which is also the order of the
    // soldiers' list.
    static const std::string& typeOf(int row) { return tables().getMonsterIndexConfig(row)->typeName; }
    // Levels count from 1 here, as on the screen, and from 0 in the table. The row of a level
    // holds the price and the cooldown of leaving it: `soldierRow(0, 1).upgradePrice` is what the
    // first soldier's step from level 1 to level 2 costs.
    static const MonsterUpgradeConfig& soldierRow(int row, int level) {
        return *tables().getMonsterUpgradeConfig(typeOf(row), level - 1);
    }
    // The profile stores experience and no level, so the level is looked up from it; adding 1
    // turns the table's count from 0 into the one shown.
    static int soldierLevel(int row, const PlayerInfo& owner = profile()) {
        return tables().getMonsterLevel(typeOf(row), owner.findMonsterData(typeOf(row))->typeExp) + 1;
    }
    // Formatted with "%g", so that a whole number carries no decimals and can equal a label's
    // text.
    static std::string healthAt(int level) {
        return formatText("%g", tables().getMonsterConfig(soldierRow(0, level).name)->showAttribute01);
    }

private:
    // The point is in the cell's own coordinates. It dereferences the cell, so the row must have
    // one.
    static Vec2 middleOf(int row) { return list().cellAtIndex(row)->convertToWorldSpace({51, 50}); }
    // The null check has to come first, because a row out of view may have no cell to take the
    // point from.
    static bool isInView(int row) { return list().cellAtIndex(row) && list().containsWorldPoint(middleOf(row)); }
};

/// The texts of every label below `root`, the hidden ones too.
std::vector<std::string> everyText(Node& root) {
    // Empty texts are kept, unlike in `sight::texts`, so the result suits a search for one text
    // better than a comparison of the whole list.
    std::vector<std::string> found;
    if (const auto* label = dynamic_cast<const Label*>(&root)) found.push_back(label->getString());
    for (Node* child : root.getChildren()) {
        for (std::string& text : everyText(*child)) found.push_back(std::move(text));
    }
    return found;
}

// Passes the parameter to the fixture's constructor, so that the same purchase is tapped through
// on each of the widths below.
class LevelUpAtWidth : public LevelUp, public testing::WithParamInterface<float> {
protected:
    LevelUpAtWidth() : LevelUp(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Widths, LevelUpAtWidth, testing::Values(854, 960, 1138, 1280));

TEST_P(LevelUpAtWidth, ABoughtLevelShowsInTheRowThePanelAndEveryGemLabelAndIsSaved) {
    arrive(kVeteran, kPlenty);
    // Experience beyond what level 1 needs. A purchase must not swallow it: the saved total is
    // expected to be the threshold of the new level plus these 7.
    profile().findMonsterData(typeOf(0))->typeExp = 7;
    open(Tab_Soldiers);
    const int price = soldierRow(0, 1).upgradePrice;
    EXPECT_THAT(sight::texts(screen()), IsSupersetOf({healthAt(1), healthAt(2), to_string(price), to_string(kPlenty)}));

    // The press buys and starts the cooldown. With a cooldown running, another accepted tap would
    // offer to finish it for gems, so the closed dialog shows that the tap was ignored.
    press("onClickLvUp");
    pilot.tap(centreOf(*findButton("onClickLvUp")));
    EXPECT_FALSE(finishDialog().isVisible()) << "a second tap during the flourish";
    pilot.run(1.1f);

    const std::string left = to_string(kPlenty - price);
    // The level is the only text in the row, so the exact match also excludes a leftover "1".
    EXPECT_THAT(sight::texts(*list().cellAtIndex(0)), ElementsAre("2"));
    EXPECT_THAT(sight::texts(screen()), IsSupersetOf({healthAt(2), healthAt(3), left}));
    // The lobby's gems stand aside while the screen is open, and show again as they are when it closes.
    EXPECT_THAT(sight::texts(*LevelScene::shared()->getLobbyLayer()), testing::Not(Contains(left)));
    // Both checks are needed: the first finds no visible label with the new balance, this one
    // finds it in a hidden label that is already up to date.
    EXPECT_THAT(everyText(*LevelScene::shared()->getLobbyLayer()), Contains(left));

    // A fresh object filled from storage shows what was written, whereas `profile()` would only
    // show what is in memory.
    PlayerInfo saved;
    saved.loadData();
    EXPECT_EQ(saved.findMonsterData(typeOf(0))->typeExp, tables().getMonsterLevelExp(typeOf(0), 2) + 7);
    EXPECT_EQ(saved.diamondNum.getValue(), kPlenty - price);
    // The stored value is the moment at which the wait ends, not its length. About a second has
    // run since the purchase, which is taken off again, with a second of tolerance.
    EXPECT_NEAR(saved.soldierUpgradeCoolTime.getValue(), wallClock::seconds() - 1 + soldierRow(0, 1).cooldownTime, 1);

    press("onClickX", &screen());
    EXPECT_FALSE(screen().isVisible());
}

// Pins down a difference between the tabs. A soldier's purchase must leave at least one gem, so
// the exact price is refused and one more gem buys it. A building may take the balance down to 0
// and is refused only below its price.
TEST_F(LevelUp, ExactlyThePriceBuysABuildingButNotASoldier) {
    arrive(kVeteran, 0);
    const int soldierPrice = soldierRow(0, 1).upgradePrice;
    setGems(soldierPrice);
    open(Tab_Soldiers);
    buy();
    EXPECT_EQ(soldierLevel(0), 1);
    // The refusal is also heard: the last sound played is the one for a failed press.
    EXPECT_THAT(pilot.audio().effects().back(), testing::HasSubstr("snd_ui_button_fall_01"));
    setGems(soldierPrice + 1);
    buy();
    EXPECT_EQ(soldierLevel(0), 2);
    EXPECT_EQ(gems(), 1);
    pilot.back();

    open(Tab_Buildings);
    const int campPrice = tables().getTrapUpgradeAttr(tables().getPlayerCampUID(), 1)->upgradePrice;
    const int trapPrice = tables().getTrapUpgradeAttr(tables().getTrapUpgradeID(1), 1)->upgradePrice;
    // Each entry holds a row of the list, its price and a pointer to the level in the profile. The
    // pointer lets the loop read the same field before and after each purchase, although camp,
    // resource limit, resource speed and trap keep their levels in different places.
    for (auto [row, price, level] :
         {std::tuple{0, campPrice, &profile().findTrapRecord(tables().getPlayerCampUID())->level},
          {1, tables().getBattleResourceLimitPrice(0), &profile().battleResourceLimitLevel},
          {2, tables().getBattleResourceSpeedPrice(0), &profile().battleResourceSpeedLevel},
          {3, trapPrice, &profile().findTrapRecord(tables().getTrapUpgradeID(1))->level}}) {
        SCOPED_TRACE(row);
        const int before = *level;
        tapRow(row);
        setGems(price - 1);
        buy();
        EXPECT_EQ(*level, before);
        setGems(price);
        buy();
        EXPECT_EQ(*level, before + 1);
        EXPECT_EQ(gems(), 0);
        EXPECT_GT(upgradeCooldown::secondsLeft(Tab_Buildings), 0);
        // The buildings share one cooldown. It has to be over before the next row, whose purchase
        // would otherwise meet the wait started by this one.
        pilot.passTime(std::chrono::hours(1));
        pilot.run(1.1f);
    }
}

// The two largest units are shown: 4980 s are 1 hour and 23 minutes, and at 3600 s the seconds
// give way to "1H0M". One second less gives 59 minutes and 59 seconds.
TEST_F(LevelUp, EachTabCountsItsOwnCooldownDownOnTheWallClock) {
    arrive(kVeteran, kPlenty);
    press("onClickSoldier");
    for (auto [seconds, text] : {std::pair{4980, "1H23M"}, {3600, "1H0M"}, {3599, "59M59S"}, {0, "0S"}}) {
        upgradeCooldown::start(Tab_Soldiers, seconds);
        // Refreshes the label directly, so that no time passes between the start of the wait and
        // the reading of its text.
        screen().updateCoolDown();
        EXPECT_THAT(sight::texts(screen()), Contains(text));
    }

    // The service halves the wait of soldiers only. 301 s become 150, the half second being
    // dropped, while the buildings keep the full 301.
    profile().goodsService = PI_UpgradeCDMultiple;
    upgradeCooldown::start(Tab_Soldiers, 301);
    upgradeCooldown::start(Tab_Buildings, 301);
    EXPECT_EQ(upgradeCooldown::secondsLeft(Tab_Soldiers), 150);
    EXPECT_EQ(upgradeCooldown::secondsLeft(Tab_Buildings), 301);

    // Moves both waits on together. The soldiers' 150 s are used up, and the buildings have about
    // 150 of 301 left, near "2M30S"; the pattern leaves room for the seconds that opening the tab
    // takes.
    pilot.passTime(std::chrono::seconds(150));
    pilot.run(1.1f);
    EXPECT_THAT(sight::texts(screen()), Contains("0S"));
    pilot.back();
    open(Tab_Buildings);
    EXPECT_THAT(sight::texts(screen()), Contains(testing::MatchesRegex("2M[23].S")));
}

// The stored end of a wait may lie too far ahead when the clock was wrong as it was written. The
// time left is then limited: for soldiers to the longest cooldown in the tables, for buildings to
// the length stored beside the end.
TEST_F(LevelUp, AnEndSetByAClockThatRanAheadWaitsNoLongerThanTheWholeWait) {
    arrive(kVeteran, kPlenty);
    int longestSoldierWait = 0;
    for (int row = 0; row < tables().getMonsterTypeNum(); ++row)
        for (const auto& [level, upgrade] : tables().getMonsterUpgradeConfig(typeOf(row))->levels)
            longestSoldierWait = std::max(longestSoldierWait, upgrade->cooldownTime);
    constexpr int kBuildingWait = 90;
    // The ends are written straight into the profile. Going through `upgradeCooldown::start` would
    // also record a length, and that is the case tested last.
    const auto yearAhead = static_cast<int>(wallClock::seconds() + 365 * kSecondsPerDay);
    profile().soldierUpgradeCoolTime.setValue(yearAhead);
    profile().trapNextUpgradeTime.setValue(yearAhead);
    profile().trapUpgradeCooldownTime.setValue(kBuildingWait);

    open(Tab_Soldiers);
    EXPECT_THAT(sight::texts(screen()),
                Contains(formatText("%dM%dS", longestSoldierWait / 60, longestSoldierWait % 60)));
    // The price is rounded up: `getPrices()` is the number of seconds that one gem pays for, and
    // adding it less 1 before the division makes a started portion count as a whole one.
    EXPECT_EQ(upgradeCooldown::finishPrice(Tab_Soldiers),
              (longestSoldierWait + tables().getPrices() - 1) / tables().getPrices());
    pilot.back();
    open(Tab_Buildings);
    EXPECT_THAT(sight::texts(screen()), Contains("1M30S"));

    // Taken as a whole wait from when it was seen, it runs out.
    pilot.passTime(std::chrono::seconds(kBuildingWait));
    pilot.run(1.1f);
    EXPECT_THAT(sight::texts(screen()), Contains("0S"));
    // Being limited must not freeze the wait at its maximum: the 90 s that passed are gone from
    // it, give or take the frames run meanwhile.
    EXPECT_NEAR(upgradeCooldown::secondsLeft(Tab_Soldiers), longestSoldierWait - kBuildingWait, 3);
    pilot.passTime(std::chrono::seconds(longestSoldierWait));
    EXPECT_EQ(upgradeCooldown::secondsLeft(Tab_Soldiers), 0);

    // A wait started in this run keeps its own length, shorter or longer than the tables'.
    for (int seconds : {5, 4980}) {
        upgradeCooldown::start(Tab_Soldiers, seconds);
        profile().soldierUpgradeCoolTime.setValue(yearAhead);
        EXPECT_EQ(upgradeCooldown::secondsLeft(Tab_Soldiers), seconds);
    }
}

// Follows a bought level into a fight and back. Then it checks the price for finishing a cooldown
// early: when it is offered, that it must leave a gem over, and that the player pays the amount
// displayed even if the wait has shortened since.
TEST_F(LevelUp, TheNextBattleFieldsTheLevelAndAfterItTheFinishDialogChargesWhatItShows) {
    arrive(kVeteran, kPlenty);
    open(Tab_Soldiers);
    buy();
    pilot.back();

    ASSERT_TRUE(startStage(pilot, 1));
    Tactics tactics = Tactics::plain(1);
    // Only the upgraded type is fielded, so that the names collected below can show which level of
    // it was used.
    tactics.soldiers = {typeOf(0)};
    BattlePlayer player(pilot, tactics);
    ASSERT_TRUE(player.fight(8));
    std::vector<std::string> army;
    RoadLevelLayer::shared()->getRoad()->forEachMonster(
        TT_Player, [&](Monster* unit) { army.push_back(unit->getConfig()->name); });
    EXPECT_THAT(army, Contains(soldierRow(0, 2).name));
    // The old level has a config row and name of its own, so its absence shows that the upgrade
    // replaced it.
    EXPECT_THAT(army, Not(Contains(soldierRow(0, 1).name)));
    ASSERT_TRUE(player.leave());

    // A wait of known length, replacing what is left of the one started by the purchase.
    upgradeCooldown::start(Tab_Soldiers, 600);
    open(Tab_Soldiers);
    const int levelPrice = soldierRow(0, 2).upgradePrice;
    // With fewer gems than the level alone costs, the dialog is not even offered, whatever
    // finishing the wait would add.
    setGems(levelPrice - 1);
    press("onClickLvUp");
    EXPECT_FALSE(finishDialog().isVisible());

    // The price is the last visible text of the dialog. `std::stoi` throws if that text is not a
    // number, so a new label after it would break these checks.
    const auto shownPrice = [&] { return std::stoi(sight::texts(finishDialog()).back()); };
    const auto tapFinish = [&] { pilot.tap(centreOf(*findButton("onClickFinish"))); };
    setGems(levelPrice);
    press("onClickLvUp");
    ASSERT_TRUE(finishDialog().isVisible());
    seeing(finishDialog());
    // The offer joins the level's price and the price of the remaining wait. The tolerance covers
    // rounding up and the seconds that pass before the dialog is read.
    EXPECT_NEAR(shownPrice(), levelPrice + 600 / tables().getPrices(), 2);
    const int exact = shownPrice();
    setGems(exact);
    tapFinish();
    EXPECT_FALSE(finishDialog().isVisible());
    EXPECT_EQ(gems(), exact) << "the last gem is never taken";

    setGems(kPlenty);
    press("onClickLvUp");
    seeing(finishDialog());
    const int shown = shownPrice();
    // A minute less of waiting would make a newly computed price lower or equal. The amount taken
    // must still be the one read from the dialog before.
    pilot.passTime(std::chrono::seconds(60));
    tapFinish();
    EXPECT_EQ(gems(), kPlenty - shown);
    EXPECT_EQ(soldierLevel(0), 3);
    // The wait paid off is replaced by that of the new purchase, from level 2 to level 3, and not
    // added to it.
    EXPECT_NEAR(upgradeCooldown::secondsLeft(Tab_Soldiers), soldierRow(0, 2).cooldownTime, 1);
}

// After a single won stage the last soldier is locked. One gem below the price the dialog closes
// without unlocking or charging; at exactly the price it unlocks and leaves 0, unlike the purchase
// of a soldier's level.
TEST_F(LevelUp, AnEarlyUnlockOpensOneLevelForTwoThousandGemsAndSurvivesQuitting) {
    arrive(1, LockPayLayer::kPrice - 1);
    open(Tab_Soldiers);
    const int last = tables().getMonsterTypeNum() - 1;
    tapRow(last);
    EXPECT_THAT(sight::texts(screen()), Contains(localText("levelUpNotOwned")));
    EXPECT_FALSE(findButton("onClickLvUp"));

    press("onClickLock", &screen());
    // The table gives the key of a text, which must be translated before it can be compared with a
    // label.
    std::string condition;
    tables().getUnlockConditionDescription(soldierRow(last, 1).requirement, condition);
    EXPECT_THAT(sight::texts(unlockDialog()), IsSupersetOf({localText(condition), to_string(LockPayLayer::kPrice)}));
    press("onClickLock", &unlockDialog());
    EXPECT_FALSE(unlockDialog().isVisible());
    EXPECT_EQ(gems(), LockPayLayer::kPrice - 1);

    setGems(LockPayLayer::kPrice);
    press("onClickLock", &screen());
    press("onClickLock", &unlockDialog());
    EXPECT_THAT(sight::texts(screen()), Not(Contains(localText("levelUpNotOwned"))));

    // Saves as on leaving the game, so that the fresh profile below can show that the opened level
    // and the spent gems were both stored.
    LevelScene::shared()->saveBeforeQuit();
    PlayerInfo saved;
    saved.loadData();
    EXPECT_THAT(saved.findMonsterData(typeOf(last))->lockLevels, ElementsAre(1));
    EXPECT_EQ(saved.diamondNum.getValue(), 0);
}

// Unlocking and buying are two steps: the first only records the level as opened, the second
// raises the player to it. Once the highest level is reached, the panel offers neither.
TEST_F(LevelUp, ALockedResourceLevelUnlocksByItsRowAndTheHighestSellsNothing) {
    arrive(1, kPlenty);
    // A reference, so the loop changes the profile itself. It stops one below the top, at the
    // first row with nothing two places on: with items 0 to 5 it ends at 4, and `top` is 5. This
    // must happen before the tab is opened.
    int& row = profile().battleResourceLimitLevel;
    while (tables().getBattleResourceLimitItem(row + 2)) ++row;
    const int top = row + 1;
    open(Tab_Buildings);
    tapRow(1);
    press("onClickLock", &screen());
    press("onClickLock", &unlockDialog());
    EXPECT_THAT(profile().limitLockLevels, ElementsAre(top));

    buy();
    EXPECT_EQ(row, top);
    EXPECT_THAT(sight::texts(screen()), IsSupersetOf({localText("levelUpHighest"),
                                                      to_string(tables().getBattleResourceLimitItem(top)->attribute)}));
    EXPECT_FALSE(findButton("onClickLvUp"));
    EXPECT_FALSE(findButton("onClickLock"));
}

// An offset equal to `startOffset()` is the top of the list and a vertical offset of 0 its bottom,
// so an arrow pressed at either end must leave these values unchanged.
TEST_F(LevelUp, TheListStopsAtItsEndsKeepsItsPlaceAndOpensAfreshAndTheTipsComeAndGo) {
    arrive(kVeteran, kPlenty);
    open(Tab_Soldiers);
    press("onUpArrowClick");
    EXPECT_EQ(list().getContentOffset(), list().startOffset());
    const int last = tables().getMonsterTypeNum() - 1;
    tapRow(last);
    press("onDownArrowClick");
    EXPECT_EQ(list().getContentOffset().y, 0);
    // One mark in the last cell and one in the whole list together mean that no other row is still
    // marked.
    EXPECT_EQ(sight::pictures(*list().cellAtIndex(last), "LevelUp2.pkg/cellSel").size(), 1u);
    EXPECT_EQ(sight::pictures(list(), "LevelUp2.pkg/cellSel").size(), 1u);

    // The tips and the progress bars take turns in the same panel. Each check below therefore asks
    // for one and for the absence of the other, after half a second for the flip.
    const auto showsTips = [&](int row) { return sight::label(screen(), localText(soldierRow(row, 1).instruction)); };
    const auto showsBar = [&] { return !sight::all<ProgressTimer>(screen()).empty(); };
    const auto flip = [&] {
        press("onTipsClick");
        pilot.run(0.5f);
    };
    flip();
    EXPECT_TRUE(showsTips(last) && !showsBar());
    flip();
    EXPECT_TRUE(!showsTips(last) && showsBar());

    // Leaves the screen with the tips out and the last row chosen, the state that must not
    // survive: it opens again on the first row with the bars.
    flip();
    pilot.back();
    open(Tab_Soldiers);
    EXPECT_THAT(sight::texts(screen()), Contains(localText(soldierRow(0, 1).upgradeName)));
    EXPECT_TRUE(!showsTips(0) && showsBar());
    flip();
    buy();
    EXPECT_TRUE(!showsTips(0) && showsBar()) << "a purchase puts the tips away";
}

// The back key cuts the flourish short, but the purchase stands: the gems at the end lack exactly
// one price. The second press finds the cooldown running and opens the dialog, and each press of
// the back key then closes one layer.
TEST_F(LevelUp, BackClosesTheDialogAndThenTheScreenEvenDuringAPurchase) {
    arrive(kVeteran, kPlenty);
    open(Tab_Soldiers);
    press("onClickLvUp");
    pilot.back();
    EXPECT_EQ(LevelScene::shared()->getSceneState(), SceneState::Lobby);

    open(Tab_Soldiers);
    press("onClickLvUp");
    ASSERT_TRUE(finishDialog().isVisible());
    seeing(finishDialog());
    pilot.back();
    EXPECT_TRUE(!finishDialog().isVisible() && screen().isVisible());
    pilot.back();
    EXPECT_EQ(gems(), kPlenty - soldierRow(0, 1).upgradePrice);
    // Opening a stage afterwards shows that the lobby takes touches again.
    EXPECT_TRUE(openBriefing(pilot, kVeteran));
}

// Declared ahead because `HeldPurchase` takes it in a function pointer, while the class itself
// needs the complete `HeldPurchase` as its parameter.
class HeldPayingButton;

/// A paying button on its screen, the way to it, and the button beneath (on the level-up screen, or the lobby when
/// none) that opens its screen again.
struct HeldPurchase {
    const char* name;
    int stagesWon;
    // A function and not a node, since the parameters are made before a test has created any
    // screen.
    Node& (*screen)();
    const char* button;
    const char* reopener;
    bool reopensFromTheLobby;
    void (*reach)(HeldPayingButton&);
};

// Makes the protected helpers public, so that the functions stored in the parameters can drive the
// test from outside the class.
class HeldPayingButton : public LevelUp, public testing::WithParamInterface<HeldPurchase> {
public:
    using LevelUp::finishDialog;
    using LevelUp::open;
    using LevelUp::press;
    using LevelUp::screen;
    using LevelUp::seeing;
    using LevelUp::tapRow;
    using LevelUp::unlockDialog;
};

// Found by GoogleTest when it prints the parameter, which would otherwise appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const HeldPurchase& purchase) {
    return out << purchase.name;
}

// A finger pressed on a paying button stays down while the back key closes its screen: its release, over the screen
// beneath or over the screen opened again by another finger, spends nothing. A plain tap still pays.
TEST_P(HeldPayingButton, ReleasedAfterTheBackKeyClosedItsScreenSpendsNothing) {
    const HeldPurchase& purchase = GetParam();
    arrive(purchase.stagesWon, kPlenty);
    purchase.reach(*this);
    Node& paying = purchase.screen();
    seeing(paying);
    Node* beneath = purchase.reopensFromTheLobby ? nullptr : &screen();
    // Noted while the button is there, because the release goes to the same point after its screen
    // has closed.
    const Vec2 button = centreOf(*findButton(purchase.button, &paying));
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "released on the screen opened again" : "released on the screen beneath");
        if (!paying.isVisible()) press(purchase.reopener, beneath);
        seeing(paying);
        pilot.press(button);
        pilot.run(0.1f);
        pilot.back();
        ASSERT_FALSE(paying.isVisible());
        if (reopened) {
            // The second finger has its own number, 1, so the first one stays down throughout. The
            // frame between press and release makes it a proper tap.
            const Vec2 reopener = centreOf(*findButton(purchase.reopener, beneath));
            pilot.press(reopener, 1);
            pilot.step();
            pilot.release(reopener, 1);
            pilot.run(0.5f);
            ASSERT_TRUE(paying.isVisible());
        }
        pilot.release(button);
        // Gives a purchase set off by the release the time to finish before the gems are counted.
        pilot.run(1.1f);
        EXPECT_EQ(gems(), kPlenty);
    }
    // The counter-check: at the same point a plain tap does pay, so the gems were not kept merely
    // by missing the button.
    pilot.tap(button);
    pilot.run(1.1f);
    EXPECT_LT(gems(), kPlenty) << "an ordinary tap";
}

// `screen` returns the derived type, and a pointer to it does not convert to one returning
// `Node&`. This function makes the conversion.
Node& levelUpScreen() {
    return HeldPayingButton::screen();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HeldPayingButton,
    testing::Values(HeldPurchase{"LevelUp", kVeteran, levelUpScreen, "onClickLvUp", "onClickSoldier", true,
                                 [](HeldPayingButton& test) { test.open(Tab_Soldiers); }},
                    HeldPurchase{"GrowNow", kVeteran, HeldPayingButton::finishDialog, "onClickFinish", "onClickLvUp",
                                 false,
                                 [](HeldPayingButton& test) {
                                     // With a wait running, the button opens the dialog that is
                                     // wanted here. Without one it would buy the level directly.
                                     upgradeCooldown::start(Tab_Soldiers, 600);
                                     test.open(Tab_Soldiers);
                                     test.press("onClickLvUp");
                                 }},
                    HeldPurchase{"EarlyUnlock", 1, HeldPayingButton::unlockDialog, "onClickLock", "onClickLock", false,
                                 [](HeldPayingButton& test) {
                                     test.open(Tab_Soldiers);
                                     test.tapRow(ConfigManager::shared()->getMonsterTypeNum() - 1);
                                     test.press("onClickLock", &test.screen());
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanehold
