/*
 * Checks the floating overlays of the level scene: four corner panels, the two trap bubbles and
 * the layer of prompts. An overlay is shown and then given its data, or is added by the level
 * scene itself. Its places are compared with sums of picture sizes and margins, and its touches
 * are tried with tapPicture, which hits a button by its picture, and tapGoesThrough, which tells
 * whether a spot lets a tap pass. Prompts are followed through time instead, at chosen moments of
 * their animations.
 */
#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigManager.h"
#include "game/core/ResourceManager.h"
#include "game/hud/dormant/LowerLeftFloatWinLayer.h"
#include "game/hud/dormant/LowerRightFloatLayer.h"
#include "game/hud/dormant/PromtLayer.h"
#include "game/hud/dormant/TrapBuildBubbleLayer.h"
#include "game/hud/dormant/TrapSellMoveBubbleLayer.h"
#include "game/hud/dormant/UpperLeftFloatWinLayer.h"
#include "game/hud/dormant/UpperRightFloatLayer.h"
#include "game/lobby/LobbyLayer.h"
#include "game/support/FixtureScreenTest.h"
#include "game/support/Sight.h"
#include "game/upgrades/dormant/TrapUpgradeSelectLayer.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPause = "InGame.pkg/pause";
constexpr const char* kMoney = "InGame.pkg/moneyBkg";
constexpr const char* kGems = "InGame.pkg/diamondBkg";
constexpr const char* kHeart = "InGame.pkg/redHeart";
constexpr const char* kClock = "InGame.pkg/clockIcon";
constexpr const char* kWaves = "InGame.pkg/battleWaveIcon";
constexpr const char* kUpgrade = "InGame.pkg/button_upgrade_normal";
constexpr const char* kLevel = "InGame.pkg/button_level_normal";
constexpr const char* kBack = "UI.pkg/back";
constexpr const char* kBubble = "InGame.pkg/bubble";
constexpr const char* kSellMove = "InGame.pkg/movesellbkg";
constexpr const char* kMove = "InGame.pkg/move";
constexpr const char* kCannotMove = "InGame.pkg/moveUnenale";
constexpr const char* kSell = "InGame.pkg/sell";

/// Pictures of their own sizes, so that each place can be worked out.
class FloatMenus : public FixtureScreenTest {
protected:
    FloatMenus() {
        addPictures({kPause, "InGame.pkg/pauseD"}, {60, 50});
        addPictures({kMoney}, {200, 40});
        addPictures({kGems}, {180, 44});
        addPictures({kHeart, kClock, kWaves}, {30, 30});
        addPictures({kUpgrade, "InGame.pkg/button_upgrade_select", kLevel, "InGame.pkg/button_level_select"},
                    {100, 90});
        addPictures({kBack}, {120, 70});
        addPictures({kBubble}, {64, 48});
        addPictures({kSellMove}, {200, 80});
        addPictures({kMove, kCannotMove, kSell}, {40, 40});
        writePicture("texture/num2.png", 160, 20);
    }

    // The overlay is put on screen first and gets its data afterwards, in the order its initData
    // declares.
    template <class Overlay, class... Arguments>
    Overlay* make(Arguments... arguments) {
        Overlay* overlay = show(Overlay::create());
        overlay->initData(arguments...);
        return overlay;
    }

    static Size window() { return winSize(); }
};

TEST_F(FloatMenus, TheMoneyPanelHangsInTheTopLeftCornerAndTakesTouchesOnlyOnItsButtons) {
    enterScene();
    auto* panel = make<UpperLeftFloatWinLayer>(ResourceManager::shared(), &levelScene());
    EXPECT_FALSE(panel->isVisible());
    panel->setVisible(true);

    // The panel's origin is its lower left corner, 5 from the left and 105 below the top. The
    // money picture, 200 by 40, is centred 100 right and 80 up from there, which leaves a margin
    // of 5 at the top and the left.
    EXPECT_TRUE(isNear(panel->getPosition(), {5, window().height - 105}));
    EXPECT_TRUE(isNear(sight::middle(*sight::pictures(*panel, kMoney).front()), {105, window().height - 25}));
    EXPECT_TRUE(isNear(panel->getMoneyPos(), {20, window().height - 25}));
    EXPECT_THAT(sight::texts(*panel), ElementsAre("8645"));
    // The text ends at 175 and starts 64 to the left of it, which is 16 for each of its four
    // digits.
    EXPECT_TRUE(isNear(sight::label(*panel, "8645")->convertToWorldSpace({}), {175 - 64, window().height - 39}));
    panel->setMoneyNum(42);
    EXPECT_THAT(sight::texts(*panel), ElementsAre("42"));

    const Vec2 pausePlace{35, window().height - 80};
    EXPECT_THAT(sight::pictures(*panel, kPause), IsEmpty());
    EXPECT_TRUE(tapGoesThrough(pausePlace)) << "the pause button is hidden";
    // The pause picture is 50 high and centred 80 below the top, so its upper edge is 55 below;
    // the lower edge of the money picture is 45 below. A tap at 50 falls in that gap.
    EXPECT_TRUE(tapGoesThrough({35, window().height - 50})) << "between the buttons";
    tapPicture(kMoney);
    EXPECT_TRUE(log.has("UpperLeftFloatWinLayer::onMoney"));

    panel->setPauseItemVisible(true);
    EXPECT_TRUE(isNear(sight::middle(*sight::pictures(*panel, kPause).front()), pausePlace));
    // tapGoesThrough makes a real tap, so this check is also what sets off the onPause expected
    // next.
    EXPECT_FALSE(tapGoesThrough(pausePlace));
    EXPECT_TRUE(log.has("UpperLeftFloatWinLayer::onPause"));
    panel->setVisible(false);
    EXPECT_TRUE(tapGoesThrough({105, window().height - 25}));
}

TEST_F(FloatMenus, ThePauseButtonOfTheMoneyPanelPausesTheBattle) {
    writeLayout("PauseLayer", "");
    start();
    auto* panel = make<UpperLeftFloatWinLayer>(ResourceManager::shared(), &levelScene());
    panel->setVisible(true);
    panel->setPauseItemVisible(true);
    tapPicture(kPause);
    EXPECT_TRUE(battle().bPauseGame());
}

TEST_F(FloatMenus, TheGemPanelHangsInTheTopRightCornerOverItsCountersAndGivesGems) {
    enterScene();
    auto* panel = make<UpperRightFloatLayer>(&levelScene());
    // The gem picture is 180 by 44, so this corner leaves 4 free at the right and at the top.
    const Vec2 corner{window().width - 184, window().height - 48};
    EXPECT_TRUE(isNear(panel->getPosition(), corner));
    EXPECT_TRUE(isNear(panel->getDiamondIconPos(), corner + Vec2{15, 22}));
    EXPECT_THAT(sight::texts(*panel), ElementsAre("8645"));
    for (const char* icon : {kClock, kHeart, kWaves}) EXPECT_THAT(sight::pictures(*panel, icon), IsEmpty());

    panel->setRemainTimeShow(true);
    panel->setRemainHpShow(true);
    panel->setBattleWaveNumShow(true);
    EXPECT_THAT(sight::texts(*panel), ElementsAre("8645", "01:34", "x19", "21/47"));
    for (const char* icon : {kClock, kHeart, kWaves}) EXPECT_EQ(sight::pictures(*panel, icon).size(), 1u) << icon;

    panel->setDiamondNum(7);
    panel->setRemainTime(125);
    panel->setRemainHp(3);
    panel->setBattleWaveNum(2);
    // The 47 belonged to the starting text. No total has been set, so the first wave number given
    // is written over 0.
    EXPECT_THAT(sight::texts(*panel), ElementsAre("7", "02:05", "x3", "2/0"));
    panel->setRemainHpShow(false);
    EXPECT_THAT(sight::texts(*panel), ElementsAre("7", "02:05", "2/0"));
    EXPECT_THAT(sight::pictures(*panel, kHeart), IsEmpty());

    tapPicture(kGems);
    EXPECT_EQ(levelScene().getDiamond(), 1000);
    EXPECT_TRUE(tapGoesThrough(corner - Vec2{10, 10}));
}

TEST_F(FloatMenus, TheUpgradeButtonOfTheBottomLeftCornerOpensTheBuildingUpgrades) {
    enterScene();
    // The upgrade button opens this selector, so it has to be on the scene with its data before
    // the tap. It starts hidden, which the tap on the level button must not change.
    auto* selector = show(TrapUpgradeSelectLayer::create());
    selector->initData(nullptr, &levelScene(), ResourceManager::shared(), ConfigManager::shared());
    levelScene().loadingLowerLeftFloatWinLayer();
    levelScene().loadingLowerLeftFloatWinLayer();
    auto* buttons = find<LowerLeftFloatWinLayer>();
    ASSERT_TRUE(buttons);
    EXPECT_EQ(buttons->getZOrder(), 81);
    EXPECT_EQ(buttons->getTag(), 81);
    EXPECT_FALSE(buttons->isVisible());
    buttons->setVisible(true);

    // The buttons are 100 by 90 with a margin of 5: the first is centred at 5 + 50 and 5 + 45, and
    // the second follows without a gap at 105 + 50.
    EXPECT_TRUE(isNear(sight::middle(*sight::pictures(*buttons, kUpgrade).front()), {55, 50}));
    EXPECT_TRUE(isNear(sight::middle(*sight::pictures(*buttons, kLevel).front()), {155, 50}));
    tapPicture(kLevel);
    EXPECT_TRUE(log.has("LowerLeftFloatWinLayer::onLevel"));
    EXPECT_FALSE(selector->isVisible());
    tapPicture(kUpgrade);
    EXPECT_TRUE(selector->isVisible());

    int layers = 0;
    for (Node* child : runningScene().getChildren()) layers += dynamic_cast<LowerLeftFloatWinLayer*>(child) != nullptr;
    EXPECT_EQ(layers, 1);
}

TEST_F(FloatMenus, TheBackButtonOfTheBottomRightCornerShowsTheLobby) {
    writeLayout("LobbyLayer", "");
    enterScene();
    levelScene().loadingLobby();
    // The lobby is hidden first, so that seeing it at the end is the work of the back button.
    levelScene().setLobbyShow(false);
    auto* back = make<LowerRightFloatLayer>(&levelScene());
    EXPECT_FALSE(back->isVisible());
    back->setVisible(true);
    EXPECT_TRUE(isNear(back->getPosition(), {window().width - 124, 0}));

    tapPicture(kBack);
    EXPECT_TRUE(levelScene().getLobbyLayer()->isVisible());
}

TEST_F(FloatMenus, TheBuildBubbleIsMadeOnceMovedToEachSpotAndPutAwayByATap) {
    enterScene();
    levelScene().setTrapBuildBubbleShow({300, 200});
    auto* bubble = find<TrapBuildBubbleLayer>();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->getZOrder(), 72);
    EXPECT_EQ(bubble->getTag(), 72);
    // The spot is the lower left corner of the bubble, so a picture of 64 by 48 at 300, 200 has
    // its middle at 332, 224.
    EXPECT_TRUE(isNear(sight::middle(*sight::pictures(*bubble, kBubble).front()), {332, 224}));

    tapPicture(kBubble);
    EXPECT_FALSE(bubble->isVisible());
    levelScene().setTrapBuildBubbleShow({500, 100});
    // The tap hid the bubble without destroying it, and the next call moves and shows the same
    // object.
    EXPECT_EQ(find<TrapBuildBubbleLayer>(), bubble);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_TRUE(isNear(bubble->getPosition(), {500, 100}));
}

TEST_F(FloatMenus, TheSellAndMoveBubbleTakesTouchesOnItsBackgroundAndEitherButtonPutsItAway) {
    enterScene();
    // This layer has not been through initData, and the call has to cope with that.
    TrapSellMoveBubbleLayer::create()->setMoveItemEnable(false);
    auto* bubble = make<TrapSellMoveBubbleLayer>(Vec2{480, 300}, &levelScene(), ResourceManager::shared());
    EXPECT_TRUE(isNear(sight::middle(*sight::pictures(*bubble, kSellMove).front()), {480, 300}));
    EXPECT_TRUE(isNear(sight::middle(*sight::pictures(*bubble, kMove).front()), {445, 335}));
    EXPECT_TRUE(isNear(sight::middle(*sight::pictures(*bubble, kSell).front()), {540, 335}));
    // The background is 200 by 80 around 480, 300 and so reaches from 380 to 580 across and from
    // 260 to 340 up: a tap at height 280 is kept, one at 250 falls below it.
    EXPECT_FALSE(tapGoesThrough({400, 280}));
    EXPECT_TRUE(tapGoesThrough({400, 250}));

    bubble->setMoveItemEnable(false);
    ASSERT_EQ(sight::pictures(*bubble, kCannotMove).size(), 1u);
    // The disabled button still swallows its tap, and the bubble stays open.
    EXPECT_FALSE(tapGoesThrough({445, 335}));
    EXPECT_TRUE(bubble->isVisible());

    for (auto [button, handler] : {std::pair{kSell, "onSell"}, {kMove, "onMove"}}) {
        // Both buttons hide the bubble, so it has to be shown again before the next one can be
        // tapped.
        bubble->setVisible(true);
        bubble->setMoveItemEnable(true);
        tapPicture(button);
        EXPECT_FALSE(bubble->isVisible()) << handler;
        EXPECT_TRUE(log.has(std::string("TrapSellMoveBubbleLayer::") + handler));
    }
}

class PromptLayer : public FloatMenus {
protected:
    PromptLayer() {
        enterScene();
        layer = show(PromtLayer::create());
        layer->initData(&levelScene(), nullptr);
    }

    /// Of the labels that can be seen: a faded one cannot.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const Label* label : sight::all<Label>(*layer)) {
            if (label->getOpacity() > 0 && !label->getString().empty()) texts.push_back(label->getString());
        }
        return texts;
    }

    PromtLayer* layer = nullptr;
};

TEST_F(PromptLayer, APromptSwellsStaysAndFadesAway) {
    EXPECT_THAT(sight::texts(*layer), IsEmpty());
    layer->addNormalPromt("Wave");
    Node* prompt = sight::label(*layer, "Wave");
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(isNear(prompt->getPosition(), Rect::at({}, window()).center()));
    EXPECT_FLOAT_EQ(prompt->getScale(), 0.5f);
    // The table holds times since the prompt began, while run takes a step, so the clock turns
    // 0.1, 0.3 and 2.3 into steps of 0.1, 0.2 and 2.0.
    float clock = 0;
    for (auto [time, scale, opacity] :
         {std::tuple{0.1f, 1.25f, 255}, {0.3f, 1.5f, 255}, {2.3f, 1.0f, 255}, {3.4f, 1.0f, 128}}) {
        run(time - clock);
        clock = time;
        EXPECT_NEAR(prompt->getScale(), scale, 0.1f) << time;
        EXPECT_NEAR(prompt->getOpacity(), opacity, 6) << time;
    }
    // This brings the time to 4.5 seconds, when the prompt is gone. A plain prompt must not start
    // the level; that belongs to addStartLevelPromt.
    run(1.1f);
    EXPECT_THAT(sight::texts(*layer), IsEmpty());
    EXPECT_FALSE(log.has("LevelScene::startLevel"));
}

TEST_F(PromptLayer, AFigureDropsInGrowsAndSwellsAway) {
    layer->addCountDownPromt("3");
    Node* figure = sight::label(*layer, "3");
    ASSERT_TRUE(figure);
    // The figure starts a tenth of the window's height above the top edge, out of sight, and drops
    // to the middle.
    EXPECT_TRUE(isNear(figure->getPosition(), {window().width / 2, 1.1f * window().height}));
    EXPECT_FLOAT_EQ(figure->getScale(), 0.1f);
    float clock = 0;
    // Heights are fractions of the window's height. The figure is in the middle by 0.35 seconds,
    // and from there it swells from 0.8 to 2.0 while its opacity falls from 255 to 0.
    for (auto [time, height, scale, opacity] : {std::tuple{0.15f, 0.8f, 0.35f, 255},
                                                {0.35f, 0.5f, 0.8f, 255},
                                                {0.7f, 0.5f, 1.5f, 128},
                                                {1.1f, 0.5f, 2.0f, 0}}) {
        run(time - clock);
        clock = time;
        EXPECT_TRUE(isNear(figure->getPosition(), {window().width / 2, height * window().height}, 12)) << time;
        EXPECT_NEAR(figure->getScale(), scale, 0.07f) << time;
        EXPECT_NEAR(figure->getOpacity(), opacity, 6) << time;
    }
    EXPECT_THAT(shownTexts(), IsEmpty());
}

TEST_F(PromptLayer, TheOpeningOfALevelCountsDownBetweenItsTitleAndItsLastWordAndThenStartsTheLevel) {
    layer->addStartLevelPromt("Stage 3", "Go");
    float clock = 0;
    // At each of these moments just one label can be read, so the title must be gone before the
    // figures and the figures before the last word. The figures are checked one second apart.
    for (auto [time, text] : {std::pair{2.0f, "Stage 3"}, {4.9f, "3"}, {5.9f, "2"}, {6.9f, "1"}, {9.6f, "Go"}}) {
        run(time - clock);
        clock = time;
        EXPECT_THAT(shownTexts(), ElementsAre(text)) << time;
    }
    // The start has to fall between 11.7 and 12.0 seconds, by which time the last word has faded
    // too.
    run(11.7f - clock);
    EXPECT_FALSE(log.has("LevelScene::startLevel"));
    run(0.3f);
    EXPECT_TRUE(log.has("LevelScene::startLevel"));
    EXPECT_THAT(shownTexts(), IsEmpty());
}

}  // namespace
}  // namespace lanehold
