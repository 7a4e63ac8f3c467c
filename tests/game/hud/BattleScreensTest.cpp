// The shipped layouts of the battle's screens, played by touch over a few small tables.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "game/battle/InputCommand.h"
#include "game/combat/DropOutGoods.h"
#include "game/combat/DropOutGoodsController.h"
#include "game/combat/Trap.h"
#include "game/core/ResourceManager.h"
#include "game/core/Translation.h"
#include "game/core/Utility.h"
#include "game/hud/BuildSelectRing.h"
#include "game/hud/CurProgress.h"
#include "game/hud/HUD.h"
#include "game/hud/InGamePrompt.h"
#include "game/hud/InGameReadyGo.h"
#include "game/hud/InGameTowerIcon.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/UIHero.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/support/BattleTest.h"
#include "game/support/Sight.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kGrey{128, 128, 128};
// A price beyond the player's means, in the bar as well as in the ring.
constexpr Color3 kRed{255, 0, 0};
// A price in the bar that can be paid. The ring shows such a price in white.
constexpr Color3 kOrange{255, 182, 0};

/// No resource flows in. The bar offers three guards for 30 (8 s) and a runner for 20 (2 s); the ring a flame for 40, a
/// locked grave for 10 and a mine for 25.
class BattleScreens : public BattleTest {
protected:
    // The tables are written here, before a test calls `start`, so a test can replace one by
    // writing it again first. Since nothing flows in, amounts change only by what a test sets or
    // spends and can be compared exactly.
    explicit BattleScreens(Size pixels = View::kDefaultDesignSize) : BattleTest(pixels) {
        useBakedResources();
        loadAllResource(ResourceManager::shared(), nullptr);
        writeTable("battleResource/battleResourceLimit.csv", "level,num", {"1,500"});
        writeTable("battleResource/battleResourceSpeed.csv", "level,num", {"1,0"});
        writeTable("monster/monsterUpgrade.csv", "typeName,name,level,time,buildNumOnce,price,image",
                   {"guards,post,1,8,3,30,texture/InGame.pkg/winKill.png",
                    "runners,runner,1,2,1,20,texture/InGame.pkg/winRes.png"});
        writeFile("traps/traplist.lua",
                  R"(traps = { { trap = "camp" }, { trap = "flame" }, { trap = "grave" }, { trap = "mine" } })");
        // The requirement "rich" is what keeps the grave locked. In the ring the flame answers to
        // onUpTrapUp and the grave to onLeftTrapUp.
        writeTable("traps/trapUpgradeCfg.csv", "trapID,configName,requirement,buyPrice",
                   {"camp,camp1,,0", "fort,fort1,,0", "flame,flame1,,40", "grave,grave1,rich,10", "mine,mine,,25"});
    }

    static int sap() { return BattleLevelDataManager::shared()->getPlayerBattleData()->getBattleRes(); }
    // Steps one frame so that prices and slots have taken on the new amount before the test looks
    // at them.
    void setSap(int amount) {
        BattleLevelDataManager::shared()->getPlayerBattleData()->setBattleResource(amount);
        step();
    }

    // Matches by the beginning of the handler's name. A missing button fails the test without
    // ending it, and the tap then goes to the origin.
    static Vec2 placeOf(Node& screen, std::string_view handler) {
        for (const Button* button : sight::all<Button>(screen)) {
            if (button->getHandlerName().starts_with(handler)) return sight::middle(*button);
        }
        ADD_FAILURE() << "no button for " << handler;
        return {};
    }

    static HUD& hud() { return *HUD::shared(); }
    static MonsterBar& bar() { return *MonsterBar::shared(); }
    static BuildSelectRing& ring() { return *BuildSelectRing::shared(); }
};

class Strip : public BattleScreens {
protected:
    static std::vector<Node*> icons(const std::string& name) { return sight::pictures(hud(), "InGame.pkg/" + name); }
    /// Where on the lane an icon stands, read against the camps' icons, which stand for 100 and 1850.
    static float laneXOf(const Node* icon) {
        // Scales linearly between the two camps, so an icon halfway between theirs stands for 100
        // + 875 = 975.
        const float home = icons("ourCamp").at(0)->getPositionX();
        return 100 + 1750 * (icon->getPositionX() - home) / (icons("enemyCamp").at(0)->getPositionX() - home);
    }
    // Takes a share of the radar's width, 0 at its left end and 1 at its right, at half its
    // height, and returns a point that can be touched.
    static Vec2 onRadar(float share) {
        const Node& radar = *icons("radar").at(0);
        return radar.convertToWorldSpace({radar.getContentSize().width * share, radar.getContentSize().height / 2});
    }
};

TEST_F(Strip, TheRadarFollowsUnitsTrapsAndCampsAndStartsEachBattleAfresh) {
    writeWaves({"1,-1,1,0.5,1,0,1,0,post,,"});
    start();
    tap(bar().getSlotPos(1));
    // Counted before the mine goes up, because the level brings buildings of its own.
    const std::size_t standing = traps().size();
    build("mine");
    run(1);

    ASSERT_THAT(icons("ourCommoner"), SizeIs(1));
    ASSERT_THAT(icons("enemyCommoner"), SizeIs(1));
    ASSERT_THAT(icons("building"), SizeIs(standing + 1));
    EXPECT_NEAR(laneXOf(icons("ourCommoner")[0]), units(TT_Player).at(0)->getPositionX(), 1);
    EXPECT_NEAR(laneXOf(icons("enemyCommoner")[0]), units(TT_Enemy).at(0)->getPositionX(), 1);
    // The newest icon is the last one, and the mine stands on the spot at 500.
    EXPECT_NEAR(laneXOf(icons("building").back()), 500, 1);

    // A unit marked for deletion must lose its icon without any further call to the strip.
    units(TT_Enemy)[0]->setMarkToDelete(true);
    run(0.1f);
    EXPECT_THAT(icons("enemyCommoner"), IsEmpty());

    // The restart has to clear the icons of units and of the mine, and set up again only those of
    // the level's own buildings.
    levelScene().reStartGame();
    runUntil(LS_InGame);
    step();
    EXPECT_THAT(icons("ourCommoner"), IsEmpty());
    EXPECT_THAT(icons("building"), SizeIs(standing));
}

TEST_F(Strip, ADragThatBeginsOnTheRadarScrollsTheLaneAndClosesTheRing) {
    start();
    tap({500, 200});
    ASSERT_TRUE(ring().isVisible());
    press(onRadar(0.5f));
    run(0.1f);
    // The lane is 1920 long and the view 960 wide, so the lane can travel 960 points, and the
    // middle of the radar puts it at -480.
    EXPECT_NEAR(road().getPositionX(), -480, 1);
    EXPECT_NEAR(sight::middle(*icons("radarView").at(0)).x, onRadar(0.5f).x, 0.5f);
    EXPECT_FALSE(ring().isVisible());

    // The drag goes on after the finger has left the radar. Near the window's edges the lane stops
    // at its ends, -960 and 0.
    for (const auto& [finger, laneX] : {std::pair{Vec2{950, 300}, -960.0f}, {Vec2{5, 300}, 0.0f}}) {
        moveTo(finger);
        run(0.1f);
        EXPECT_EQ(road().getPositionX(), laneX);
    }
}

TEST_F(Strip, ALaneNoWiderThanTheViewLeavesTheViewBoxInTheMiddle) {
    start();
    // A length of 960 leaves no travel at all and 0 leaves less than none. Neither may move the
    // lane or push the view box off the middle of the radar.
    for (const int laneLength : {960, 0}) {
        hud().initData(laneLength, 0);
        tap(onRadar(0.9f));
        EXPECT_EQ(road().getPositionX(), 0);
        EXPECT_NEAR(sight::middle(*icons("radarView").at(0)).x, onRadar(0.5f).x, 0.5f);
    }
}

TEST_F(Strip, AHitCampsBarShrinksAndShakesBackToItsPlace) {
    start();
    // The own camp's bar comes first and the enemy's second.
    const std::vector<ProgressTimer*> bars = sight::all<ProgressTimer>(hud());
    ASSERT_THAT(bars, SizeIs(2));
    const Vec2 ourPlace = bars[0]->getPosition();
    const Vec2 enemyPlace = bars[1]->getPosition();

    // The second hit shows that the bar returns to its original place and does not drift from one
    // shake to the next.
    for (const int health : {60, 25}) {
        road().forEachStronghold([health](Trap* camp) {
            if (camp->getTeamID() != TT_Enemy) return;
            camp->setHealth(health);
            camp->setHit(true);
        });
        // Long enough for the shake to have begun and too short for it to end. Only the camp that
        // was hit may move.
        run(0.07f);
        EXPECT_EQ(bars[0]->getPosition(), ourPlace);
        EXPECT_NE(bars[1]->getPosition(), enemyPlace);
        run(1);
        EXPECT_EQ(bars[1]->getPosition(), enemyPlace);
        EXPECT_EQ(bars[0]->getPercentage(), 100);
        // A camp has 100 health when whole, so the percentage equals the health that was set.
        EXPECT_NEAR(bars[1]->getPercentage(), health, 0.01);
    }
}

TEST_F(Strip, TheClockAndTheGoalsShowOnlyWhereTheLevelHasThem) {
    start();
    levelScene().addDiamond(7, false);
    // Without a time limit the only text is the diamond count, and the endless picture stands
    // where the clock would be.
    EXPECT_THAT(sight::texts(hud()), ElementsAre("7"));
    EXPECT_THAT(icons("endlessBattle"), SizeIs(1));

    for (const auto& [seconds, text] : {std::pair{59, "00:59"}, {60, "01:00"}, {605, "10:05"}}) {
        hud().initTime(seconds);
        EXPECT_THAT(sight::texts(hud()), ElementsAre(text, "7"));
    }
    EXPECT_THAT(icons("endlessBattle"), IsEmpty());

    // Two goals, each given as a kind and an amount. Progress of 12 towards 10 is shown as
    // "10/10", so the figure does not run past its goal.
    hud().initGoal(3, 10, 6, 4);
    hud().setOurGoalPro(12);
    EXPECT_THAT(sight::texts(hud()), IsSupersetOf({"10/10", "0/4"}));
    EXPECT_THAT(icons("winRes"), SizeIs(1));
    EXPECT_THAT(icons("winScore"), SizeIs(1));
}

using SummonBar = BattleScreens;

TEST_F(SummonBar, ASlotPaysGreysSweepsShowsARedPriceAndLightsUpAgain) {
    start();
    // The slot is found through its price label, whose parent it is.
    const Node& price = *sight::label(bar(), "20");
    Node& slot = *price.getParent();
    const ProgressTimer& sweep = *sight::all<ProgressTimer>(slot).at(0);
    // 39 pays for one runner and leaves 19, one short of a second, so the slot must stay dark even
    // after its cooldown.
    setSap(39);
    EXPECT_EQ(price.getColor(), kOrange);

    tap(bar().getSlotPos(1));
    EXPECT_THAT(units(), SizeIs(1));
    EXPECT_THAT(sight::texts(bar()), IsSupersetOf({"19", "/500"}));
    run(1);
    // Half of the runner's two seconds has passed.
    EXPECT_NEAR(sweep.getPercentage(), 50, 3);
    EXPECT_EQ(slot.getColor(), kGrey);
    EXPECT_EQ(price.getColor(), kRed);

    run(1.1f);
    // The sweep is done, but the slot stays grey for want of a single unit. Cooldown and price are
    // separate conditions.
    EXPECT_EQ(sweep.getPercentage(), 0);
    EXPECT_EQ(slot.getColor(), kGrey);
    // An amount equal to the price is enough.
    setSap(20);
    EXPECT_EQ(slot.getColor(), kWhite);
    EXPECT_EQ(price.getColor(), kOrange);
    tap(bar().getSlotPos(1));
    EXPECT_THAT(units(), SizeIs(2));
    EXPECT_EQ(sap(), 0);
}

// The slot starts to cool with the first press, so the second finger is refused before any frame
// has passed. One purchase brings three guards and takes 30 from 100.
TEST_F(SummonBar, TwoFingersInOneFrameSummonOnce) {
    start();
    setSap(100);
    press(bar().getSlotPos(0), 0);
    press(bar().getSlotPos(0), 1);
    step();
    EXPECT_THAT(units(), SizeIs(3));
    EXPECT_EQ(sap(), 70);
}

TEST_F(SummonBar, ItRefusesInSilenceAndTakesNothing) {
    start();
    // A refused tap must bring no unit, make no sound and cost nothing. `why` names the case when
    // one of these fails.
    const auto expectRefusal = [this](int slot, const char* why) {
        const int before = sap();
        audio().forgetEffects();
        tap(bar().getSlotPos(slot));
        EXPECT_THAT(units(), IsEmpty()) << why;
        EXPECT_THAT(audio().effects(), IsEmpty()) << why;
        EXPECT_EQ(sap(), before) << why;
    };
    // One less than the price of the guards.
    setSap(29);
    expectRefusal(0, "too dear");
    // From here on there is enough for any slot, so the refusals below have other reasons than the
    // price.
    setSap(100);
    expectRefusal(4, "empty");
    // The slot keeps its picture and its price of 20, and the forbidden sign is laid over it.
    bar().setIndexInfo(1, "texture/InGame.pkg/winRes.png", 20, true, 1);
    EXPECT_THAT(sight::pictures(bar(), "InGame.pkg/forbid"), SizeIs(1));
    EXPECT_THAT(sight::pictures(bar(), "InGame.pkg/winRes"), SizeIs(1));
    expectRefusal(1, "forbidden");
    battle().pauseGame();
    expectRefusal(0, "paused");
}

class BuildRing : public BattleScreens {
protected:
    using BattleScreens::BattleScreens;

    // Taps the empty spot "9", which stands at x = 500 while the lane is at its left end, and
    // waits until the ring has opened and takes taps.
    void open() {
        tap({500, 200});
        run(0.4f);
    }
    void choose(std::string_view handler) { tap(placeOf(ring(), handler)); }
    // Counts the marks in the ring; a chosen offer carries one.
    static std::size_t checkMarks() { return sight::pictures(ring(), "InGame.pkg/ringCheck").size(); }
    bool isBuilt() { return road().isFoundationBuildTrap("9"); }
};

TEST_F(BuildRing, SpotSlotAndSameSlotBuildOnceAndGiveAChargingIcon) {
    start();
    setSap(100);
    open();
    // The first tap on an offer only marks it, and a tap on another moves the mark. A second tap
    // on the marked offer confirms it, and the third one must not build again.
    choose("onRightTrapUp");
    choose("onUpTrapUp");
    EXPECT_EQ(checkMarks(), 1u);
    EXPECT_FALSE(isBuilt());
    choose("onUpTrapUp");
    choose("onUpTrapUp");
    // The trap goes up after the ring has closed, not at the moment of the confirming tap.
    run(0.5f);

    ASSERT_TRUE(isBuilt());
    EXPECT_FALSE(ring().isVisible());
    // The flame was paid for once: 100 - 40.
    EXPECT_EQ(sap(), 60);
    // The newest trap has the highest ID, which tells it from the buildings that the level placed.
    const Trap& trap = *std::ranges::max(traps(), {}, &Trap::getID);
    EXPECT_EQ(trap.getUpgradeID(), "flame");
    EXPECT_EQ(trap.getPositionX(), 500);

    InGameTowerIcon* icon = battle().findTowerIcon(trap.getID());
    ASSERT_NE(icon, nullptr);
    const ProgressTimer& dark = *sight::all<ProgressTimer>(*icon).at(0);
    // The dark cover shrinks as the trap charges. The wide tolerance allows for the time between
    // building and this check.
    EXPECT_NEAR(dark.getPercentage(), 60, 20);
    run(1);
    EXPECT_EQ(dark.getPercentage(), 0);
    // Once charged, a tap on the icon makes its trap the one being operated.
    tap(sight::middle(*icon));
    EXPECT_EQ(battle().getCurrentOperateTrapID(), trap.getID());
}

TEST_F(BuildRing, LockedAndUnaffordableOffersCannotBeChosen) {
    start();
    // One short of the flame's price, while the grave at 10 could be paid and is held back by its
    // lock alone.
    setSap(39);
    open();
    EXPECT_EQ(sight::label(ring(), "40")->getColor(), kRed);
    EXPECT_THAT(sight::pictures(ring(), "InGame.pkg/ringLock"), SizeIs(1));
    choose("onUpTrapUp");
    choose("onLeftTrapUp");
    EXPECT_EQ(checkMarks(), 0u);

    // The open ring follows the amount without being opened again.
    setSap(40);
    EXPECT_EQ(sight::label(ring(), "40")->getColor(), kWhite);
    // The record is changed from outside, so the ring has to be told to work out its offers again.
    PlayerInfo::shared()->findTrapRecord("grave")->lockLevels = {1};
    ring().calTrapData();
    step();
    EXPECT_THAT(sight::pictures(ring(), "InGame.pkg/ringLock"), IsEmpty());
    choose("onLeftTrapUp");
    EXPECT_EQ(checkMarks(), 1u);
}

// The price is checked again when the ring has closed. The battle starts with 50, which covers the
// flame at the confirming tap. The runner then takes 20, and the remaining 30 no longer reach 40.
TEST_F(BuildRing, ASummonWhileItClosesLeavesTooLittleAndNothingIsBuilt) {
    start();
    open();
    choose("onUpTrapUp");
    choose("onUpTrapUp");
    tap(bar().getSlotPos(1));
    run(0.5f);
    EXPECT_FALSE(ring().isVisible());
    EXPECT_FALSE(isBuilt());
    EXPECT_EQ(sap(), 30);
}

TEST_F(BuildRing, ADragForgetsTheChoice) {
    start();
    open();
    choose("onUpTrapUp");
    // A drag beside the ring closes it. The lane rests at its left end again afterwards, so `open`
    // finds the spot in the same place.
    drag({100, 400}, {160, 400}, 0.2f);
    run(2);
    EXPECT_FALSE(ring().isVisible());
    open();
    ASSERT_TRUE(ring().isVisible());
    EXPECT_EQ(checkMarks(), 0u);
    EXPECT_FALSE(isBuilt());
}

TEST_F(BuildRing, AnOfferWithoutItsTablesBuildsAndCostsNothing) {
    // Replaces the tables of the fixture: the flame now names a trap configuration "nowhere", and
    // the second button tried has no offer behind it. Even a confirmed choice must leave the
    // starting 50 untouched.
    writeFile("traps/traplist.lua", R"(traps = { { trap = "camp" }, { trap = "flame" } })");
    writeTable("traps/trapUpgradeCfg.csv", "trapID,configName,buyPrice", {"camp,camp1,0", "flame,nowhere,5"});
    start();
    open();
    for (const char* handler : {"onUpTrapUp", "onUpTrapUp", "onRightTrapUp", "onRightTrapUp"}) choose(handler);
    run(0.5f);
    EXPECT_FALSE(isBuilt());
    EXPECT_EQ(sap(), 50);
}

class BuildRingAtWidth : public BuildRing, public testing::WithParamInterface<int> {
protected:
    // The height stays at 640 and only the width varies.
    BuildRingAtWidth() : BuildRing({static_cast<float>(GetParam()), 640}) {}
};

// Names each instance after its width, so a failing test shows the window it ran in.
INSTANTIATE_TEST_SUITE_P(, BuildRingAtWidth, testing::Values(854, 960, 1138, 1280), testing::PrintToStringParamName());

// A spot is tapped where it shows, also when its middle lies on the window's edge or past it.
TEST_P(BuildRingAtWidth, EveryOfferShowsWholeWhereverTheSpotStandsAndTheTrapGoesUpOnIt) {
    // Two empty spots, "9" and "10", far enough apart that one can be brought to the left edge and
    // the other to the right at each of the widths.
    writeTable("level/foundation.csv", "id,pos,initialBuilding,buildingLevel,team,bStronghold",
               {"home,100;200,camp,0,0,1", "foe,1850;200,fort,1,1,1", "9,500;200,,,,", "10,1500;200,,,,"});
    start();
    setSap(100);
    const Size window = winSize();
    // How far the lane can scroll, being 1920 long. The scroll share below is measured against it.
    const float travel = 1920 - window.width;
    struct Case {
        float laneX;
        /// Where the spot's middle stands: a share of the window's width, and points beyond that.
        float share;
        float beyond;
        // True when the ring can stand exactly on the spot, false when it has to move inwards to
        // show whole.
        bool fitsOnSpot;
    };
    for (const auto [laneX, share, beyond, fitsOnSpot] : {Case{500, 0, 0, false},
                                                          {500, 0, -100, false},
                                                          {1500, 0.75f, 0, true},
                                                          {1500, 1, 0, false},
                                                          {1500, 1, 100, false}}) {
        // A touch on the radar closes the ring that the last spot opened.
        tap(hud().getRadarPoint(0));
        // In a window 960 wide, a share of 0.75 gives 720. The lane then scrolls by 1500 - 720 =
        // 780 of its 960 points, a share of 0.8125.
        const float screenX = window.width * share + beyond;
        battle().setRadarUpdatePos((laneX - screenX) / travel);
        step();
        const Vec2 spot = road().convertToWorldSpace({laneX, 200});
        ASSERT_NEAR(spot.x, screenX, 0.01f);
        // A finger cannot land outside the window, so for a middle on the edge or past it the tap
        // goes 4 points inside, where part of the spot still shows.
        tap({std::clamp(spot.x, 4.0f, window.width - 4), spot.y});
        run(0.4f);

        ASSERT_TRUE(ring().isVisible()) << "spot at " << screenX;
        for (const Button* offer : sight::all<Button>(ring())) {
            // The button's box in window coordinates, with all scales and offsets of its parents
            // applied.
            const Rect box = offer->nodeToWorld().apply(Rect::at({}, offer->getContentSize()));
            EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= window.width && box.minY() >= 0 && box.maxY() <= window.height)
                << offer->getHandlerName() << " of the ring on the spot at " << screenX;
        }
        EXPECT_EQ(ring().getPosition() == battle().convertToNodeSpace(spot), fitsOnSpot) << "spot at " << screenX;
    }

    // The ring is still open on the spot past the right edge, where it had to move away from it.
    // The trap must go up at the spot's 1500 and not where the ring stands.
    choose("onUpTrapUp");
    choose("onUpTrapUp");
    run(0.5f);
    ASSERT_TRUE(road().isFoundationBuildTrap("10"));
    EXPECT_EQ(std::ranges::max(traps(), {}, &Trap::getID)->getPositionX(), 1500);
    EXPECT_EQ(sap(), 60);
}

using TowerIcon = BattleScreens;

// Every charged trap answers a tap so, also one that does not wait for the lane: the answer must not look like aiming.
TEST_F(TowerIcon, ItsAnswerToATapIsOverAtOnceItsCountVanishesAtZeroAndALockHidesItsCharge) {
    start();
    // The level brings one building of the player's, so one icon exists from the start.
    InGameTowerIcon& icon = *sight::all<InGameTowerIcon>(battle()).at(0);
    const Node& halo = *sight::pictures(icon, "InGame.pkg/towerHalo").at(0);
    // The answer is a short glow without the arrow and is over within 0.8 s, leaving no timeline
    // running.
    icon.playAnim("readyToAttack");
    run(0.2f);
    EXPECT_GT(halo.getOpacity(), 0);
    EXPECT_THAT(sight::pictures(icon, "InGame.pkg/towerArrow"), IsEmpty());
    run(0.6f);
    EXPECT_EQ(halo.getOpacity(), 0);
    EXPECT_EQ(sight::timeline(icon), "");

    icon.setNum(5);
    EXPECT_THAT(sight::texts(icon), ElementsAre("5"));
    icon.setNum(0);
    EXPECT_THAT(sight::texts(icon), IsEmpty());

    icon.setImagePath("texture/InGame.pkg/winRes.png");
    // A locked icon shows the lock instead of its charge, so the sweep has to be gone and not
    // merely empty.
    icon.setLocked();
    EXPECT_THAT(sight::pictures(icon, "InGame.pkg/skillLock"), SizeIs(1));
    EXPECT_THAT(sight::all<ProgressTimer>(icon), IsEmpty());
}

class TowerIconAtWidth : public BattleScreens, public testing::WithParamInterface<int> {
protected:
    TowerIconAtWidth() : BattleScreens({static_cast<float>(GetParam()), 640}) {}

    static Rect boxOf(const Node& node) { return node.nodeToWorld().apply(Rect::at({}, node.getContentSize())); }
    /// What a sixth icon must leave in view: the star counter, and the strip's figures, clock and goals.
    static std::vector<Rect> counters() {
        std::vector<Node*> shown = sight::all<Node>(*CurProgress::shared());
        for (Label* figure : sight::all<Label>(hud())) shown.push_back(figure);
        for (const char* picture : {"InGame.pkg/winKill", "InGame.pkg/endlessBattle"}) {
            for (Node* icon : sight::pictures(hud(), picture)) shown.push_back(icon);
        }
        std::vector<Rect> boxes;
        for (const Node* node : shown) {
            // Nodes without a size only group others and cover nothing, so they are left out.
            if (node->getContentSize().width > 0) boxes.push_back(boxOf(*node));
        }
        return boxes;
    }
};

INSTANTIATE_TEST_SUITE_P(, TowerIconAtWidth, testing::Values(854, 960, 1138, 1280), testing::PrintToStringParamName());

TEST_P(TowerIconAtWidth, TheFirstFiveSlideIntoTheirSlotsAndTheRestTakeOneMorePlaceAtTheRowsEnd) {
    start();
    // Gives the strip its goal figures, so that they are among the counters the sixth icon must
    // keep clear of.
    hud().initGoal(1, 10, 1, 10);
    ASSERT_THAT(sight::all<InGameTowerIcon>(battle()), SizeIs(1));
    Trap* flame = traps().back();
    std::vector<int> ids{flame->getID()};
    // All seven icons belong to the same flame. The added thousands give each an ID of its own
    // without building six more traps.
    for (int extra = 1; extra <= 6; ++extra) {
        ids.push_back(flame->getID() + 1000 * extra);
        battle().createTowerIcon(std::to_string(ids.back()), flame);
    }
    const auto xOf = [this](int id) { return battle().findTowerIcon(id)->getPositionX(); };
    const float middle = winSize().width / 2;
    // Read before any frame has passed, so these are the starting points: 50 to the left of the
    // third slot and 50 to the right of the fifth.
    EXPECT_FLOAT_EQ(xOf(ids[2]), middle - 100) << "comes from the left";
    EXPECT_FLOAT_EQ(xOf(ids[4]), middle + 200) << "comes from the right";

    step();
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        // The slots are 100 apart. In a window 960 wide they stand at 230, 330, 430, 530 and 630,
        // and the place for all later icons is at 730.
        EXPECT_FLOAT_EQ(xOf(ids[slot]), middle - 250 + 100 * static_cast<float>(slot));
        EXPECT_FLOAT_EQ(battle().findTowerIcon(ids[slot])->getPositionY(), 500);
    }
    for (int late : {5, 6}) {
        EXPECT_EQ(battle().findTowerIcon(ids[late])->getPosition(), (Vec2{middle + 250, 500})) << "in line, " << late;
    }

    const Rect sixth = boxOf(*battle().findTowerIcon(ids[5]));
    const Rect screen = Rect::at({}, winSize());
    EXPECT_TRUE(screen.contains(sixth.origin()) && screen.contains({sixth.maxX(), sixth.maxY()})) << sixth;
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_FALSE(sixth.intersects(boxOf(*battle().findTowerIcon(ids[slot])))) << "clear of slot " << slot;
    }
    const std::vector<Rect> shown = counters();
    // Makes sure the counters were really found, since an empty list would pass the loop below.
    ASSERT_THAT(shown, SizeIs(testing::Ge(6u)));
    for (const Rect& counter : shown) EXPECT_FALSE(sixth.intersects(counter)) << sixth << " over " << counter;
    // A fully charged trap answers its icon by waiting for a target, which shows that the tap at
    // the row's end reaches an icon.
    flame->setEnergy(1);
    tap(sixth.center());
    EXPECT_EQ(flame->getState(), TS_ManualWait);
}

using StarCounterAtWidth = TowerIconAtWidth;
INSTANTIATE_TEST_SUITE_P(, StarCounterAtWidth, testing::Values(854, 960, 1138, 1280),
                         testing::PrintToStringParamName());

// A drop rises to one height wherever it fell, so the counter stands clear above every picture that a drop shows, as
// it spins, and above the box that takes its tap.
TEST_P(StarCounterAtWidth, StandsClearAboveEveryDropAtRest) {
    constexpr float kPopAndRise = 0.65f + 1.8f;
    start();
    std::vector<Rect> counter;
    for (const Node* node : sight::all<Node>(*CurProgress::shared())) {
        if (node->getContentSize().width > 0) counter.push_back(boxOf(*node));
    }
    ASSERT_THAT(counter, SizeIs(testing::Ge(3u)));

    std::vector<ObjRef<DropOutGoods>> drops;
    for (const char* picture : {"sap", "sapBig", "hourglass", "comet", "gem"}) {
        DropOutGoods* goods = DropOutGoods::create();
        goods->setIcon(
            ResourceManager::shared()->createSpriteByImagePath(formatText("texture/DropOutItem.pkg/%s.png", picture)));
        // Falls close to the right edge, beneath the star counter, where a drop that rose too high
        // would touch it.
        DropOutGoodsController::dropOutGoodsAnim(goods, {winSize().width - 50, 150}, 0);
        // The reference keeps the drop alive for the checks, whatever the scene does with it in
        // the meantime.
        drops.emplace_back(goods);
    }
    run(kPopAndRise + 0.2f);
    for (const DropOutGoods* goods : drops) {
        // Still on the lane, so the drop is at rest there and has not been collected.
        ASSERT_EQ(goods->getParent(), &road());
        const Sprite& icon = *goods->getIcon();
        const Vec2 middle = sight::middle(icon);
        // Half the diagonal is the farthest a corner gets from the middle at any angle. A picture
        // of 60 by 80 reaches 50.
        const float reach = std::hypot(icon.getContentSize().width, icon.getContentSize().height) / 2;
        const Rect spun{middle.x - reach, middle.y - reach, 2 * reach, 2 * reach};
        // The touch box is given in the lane's coordinates and has to be brought into the window's
        // before it can be compared.
        const Rect tapped = road().nodeToWorld().apply(goods->getTouchBox());
        for (const Rect& part : counter) {
            EXPECT_FALSE(part.intersects(spun)) << part << " over " << spun;
            EXPECT_FALSE(part.intersects(tapped)) << part << " over " << tapped;
        }
    }
}

TEST_F(TowerIcon, OnlyThePlayersOwnBuildingsTakeAPlaceInTheRow) {
    // The enemy gets a second fort that is no stronghold, so it counts among the traps just like
    // the player's grave and flame. Only its team can keep it out of the row.
    writeTable("level/foundation.csv", "id,pos,initialBuilding,buildingLevel,team,bStronghold",
               {"home,100;200,camp,0,0,1", "foe,1850;200,fort,1,1,1", "9,1500;200,fort,1,1,0", "10,700;200,grave,0,0,0",
                "pyre,300;420,flame,0,0,0"});
    start();
    std::vector<std::string> standing;
    for (const Trap* trap : traps())
        standing.push_back(trap->getUpgradeID() + (trap->getTeamID() == TT_Enemy ? "/foe" : ""));
    ASSERT_THAT(standing, UnorderedElementsAre("fort/foe", "grave", "flame"));

    std::vector<std::string> row;
    for (const InGameTowerIcon* icon : sight::all<InGameTowerIcon>(battle()))
        row.push_back(icon->getMyTrap()->getUpgradeID());
    EXPECT_THAT(row, UnorderedElementsAre("grave", "flame"));
}

TEST_F(TowerIcon, ABuildingTakenOffTheLaneTakesItsIconAlong) {
    start();
    Trap* grave = build("grave1");
    // Kept as a number, because the trap itself may be gone by the time its icon is looked up.
    const int graveID = grave->getID();
    battle().createTowerIcon(std::to_string(graveID), grave);
    ASSERT_THAT(sight::all<InGameTowerIcon>(battle()), SizeIs(2));

    // The mine takes the grave's place on the lane. The icons left are those of the level's flame
    // and of the mine.
    Trap* mine = build("mine");
    battle().createTowerIcon(std::to_string(mine->getID()), mine);
    run(0.5f);
    EXPECT_EQ(battle().findTowerIcon(graveID), nullptr);
    EXPECT_THAT(sight::all<InGameTowerIcon>(battle()), SizeIs(2));
}

TEST_F(TowerIcon, ADeadCallCalledOffOnItsIconChargesAgain) {
    start();
    Trap* grave = build("grave1");
    battle().createTowerIcon(std::to_string(grave->getID()), grave);
    grave->setEnergy(0.5f);
    step();
    // Touches the grave on the lane, which starts its call and leaves it waiting for a target.
    tap({500, 230});
    ASSERT_EQ(grave->getState(), TS_ManualWait);

    // A tap on the icon during that wait calls it off. The energy is kept and grows from 0.5 to
    // about 0.52 in two seconds, and no unit has risen.
    tap(sight::middle(*battle().findTowerIcon(grave->getID())));
    run(2);
    EXPECT_EQ(grave->getState(), TS_Waiting);
    EXPECT_NEAR(grave->getEnergy(), 0.52f, 0.005f);
    EXPECT_THAT(units(TT_Player), IsEmpty());
}

class HeroPad : public BattleScreens {
protected:
    void SetUp() override {
        // The leap takes 0.3 s in all, so it fits into the half second that `walked` measures. Its
        // distance of 2 comes out as 128 points.
        writeFile("leap.lua", "teleport = { castStartTime = 0.1, castingTime = 0.1, castEndTime = 0.1, distance = 2 }");
        // Only the third skill is filled in, with a cooldown of two seconds.
        writeTable("monster/monster.csv", "name,avatar,health,walkSpeed,bUserControl,skill3,skill3.cooldownTime",
                   {"hero,body.lua,100,1,1,leap.lua,2"});
        writeWaves({"1,-1,0,0.3,1,0,1,0,hero,,"});
        start();
        run(0.5f);
        ASSERT_TRUE(UIHero::shared()->isVisible());
    }
    /// How far the hero gets in the next half second.
    float walked() {
        // Lets the last press or release take effect before measuring, so the result is either a
        // full half second of walking or none.
        run(0.05f);
        const float before = findHero(&road())->getPositionX();
        run(0.5f);
        return findHero(&road())->getPositionX() - before;
    }
    static Vec2 button(std::string_view handler) { return placeOf(*UIHero::shared(), handler); }
};

TEST_F(HeroPad, TheHeroWalksOnlyWhileAButtonIsHeld) {
    press(button("btnRight"));
    // The hero covers 64 points a second, so 32 in the measured time.
    EXPECT_NEAR(walked(), 32, 2);
    // The finger is lifted away from the button, and that must end the walk just as well. So must
    // a touch that the system cancels, below.
    release({480, 400});
    EXPECT_EQ(walked(), 0);
    press(button("btnLeft"));
    EXPECT_NEAR(walked(), -32, 2);
    cancelTouches();
    EXPECT_EQ(walked(), 0);
}

TEST_F(HeroPad, EachSkillButtonCastsItsOwnSkillWhenThatIsReady) {
    // Waits out the cooldown, so that the third skill is ready for its first tap.
    run(2);
    for (const auto& [handler, leap] :
         {std::pair{"btnSkill1", 0}, {"btnSkill2", 0}, {"btnSkill3", 128}, {"btnSkill3", 0}}) {
        tap(button(handler));
        EXPECT_EQ(walked(), leap) << handler;
    }
}

TEST_F(HeroPad, NoButtonRousesAFallenHero) {
    run(2);
    Monster* hero = findHero(&road());
    hero->setHealth(0);
    step();
    // Calls the commands directly, so the refusal has to come from the dead hero and not from the
    // buttons. The skill has had time to become ready.
    InputCommand::touchHeroLeft();
    InputCommand::touchHeroRight();
    InputCommand::touchHeroSkill(2);
    EXPECT_EQ(hero->getState(), MonsterState::Dead);
}

// The finger is not lifted before the restart, so no release comes to clear the button. The new
// battle has to do it, or the hero would set off by itself.
TEST_F(HeroPad, ANewBattleForgetsAHeldButton) {
    press(button("btnRight"));
    step();
    ASSERT_TRUE(UIHero::shared()->isRightDown());
    levelScene().reStartGame();
    runUntil(LS_InGame);
    EXPECT_FALSE(UIHero::shared()->isRightDown());
}

using Announcements = BattleScreens;

TEST_F(Announcements, TheBattleWaitsForReadyGoAndAWaveBringsItsPrompt) {
    // The first wave has no prompt, so the text and the animation seen below come from the second
    // row.
    writeTable("level/waves.csv",
               "waveNum,bWaitLastWaveDead,batchNum,batch.enemyNum,enemy.name,enemy.num,wavePrompt,wavePromptAnimName",
               {"1,-1,1,1,post,1,,", "2,-1,1,1,post,1,prompt_first,wave"});
    Translation::initLanguage();
    launch();
    // The level has to be chosen before StartGame. These steps are taken one by one to catch the
    // battle at LS_ReadyGo, before it runs.
    PlayerInfo::shared()->battleLevel->smallLevel = kPlainStage;
    levelScene().StartGame();
    runUntil(LS_ReadyGo);
    run(2);
    EXPECT_TRUE(InGameReadyGo::shared()->isVisible());
    EXPECT_FALSE(battle().isInGame());

    runUntil(LS_InGame);
    run(0.5f);
    EXPECT_FALSE(InGameReadyGo::shared()->isVisible());
    EXPECT_EQ(sight::timeline(*InGamePrompt::shared()), "wave");
    EXPECT_THAT(sight::texts(*InGamePrompt::shared()), ElementsAre(localText("prompt_first")));
}

TEST_F(Announcements, TheStarCounterFollowsTheConditionsAndStartsEachBattleAtNone) {
    // Two conditions of one kind that differ in their goal. A single summon meets "one" and is far
    // from meeting "many".
    writeTable("starEvaluation/starEvaluationCondition.csv", "conditionId,conditionType,goal",
               {"one,4,1", "many,4,99"});
    // "one" stands for the first and the third star, so one summon earns two of three.
    writeTable("level/chapter.csv",
               "smallLevel,layersName,enemyProductCfg,foundationIdx,leftBornPoint,initialBattleResources,"
               "starCondition.first,starCondition.second,starCondition.third",
               {"1,field,,,,,,,", "2,field,,,,,,,", "3,field,level/waves.csv,home;foe,200,50,one,many,one"});
    start();
    tap(bar().getSlotPos(1));
    run(0.1f);
    EXPECT_THAT(sight::texts(*CurProgress::shared()), ElementsAre("2/3"));
    levelScene().reStartGame();
    // Stops before the battle runs again, so the zero comes from the reset itself.
    runUntil(LS_ReadyGo);
    EXPECT_THAT(sight::texts(*CurProgress::shared()), ElementsAre("0/3"));
}

TEST_F(Announcements, TheStarCounterShowsTheTimeLeftForAStarThatAClockDecides) {
    // Only "quick" sets a time, 75 seconds. "slow" leaves it empty and so brings no clock,
    // although it is the first star.
    writeTable("starEvaluation/starEvaluationCondition.csv", "conditionId,conditionType,goal,condition1",
               {"quick,0,5,75", "slow,0,5,", "any,4,99,"});
    writeTable("level/chapter.csv",
               "smallLevel,layersName,enemyProductCfg,foundationIdx,leftBornPoint,initialBattleResources,"
               "starCondition.first,starCondition.second,starCondition.third",
               {"1,field,,,,,,,", "2,field,,,,,,,", "3,field,,home;foe,200,50,slow,quick,any"});
    start();
    run(0.1f);
    // The time left is rounded up: after 0.1 s, 74.9 seconds show as "1:15", and after 15.1 s,
    // 59.9 show as "1:00".
    EXPECT_THAT(sight::texts(*CurProgress::shared()), ElementsAre("0/3", "1:15"));
    run(15);
    EXPECT_THAT(sight::texts(*CurProgress::shared()), ElementsAre("0/3", "1:00"));
    // Brings the battle to about 76 seconds, past the 75 allowed. The star is lost, and the clock
    // must go with it instead of standing at zero.
    run(61);
    EXPECT_THAT(sight::texts(*CurProgress::shared()), ElementsAre("0/3")) << "the clock leaves with its star";
}

}  // namespace
}  // namespace lanehold
