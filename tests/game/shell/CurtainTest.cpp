/*
 * Runs the loading curtain through its timelines and checks which one plays at given times,
 * whether the curtain stays visible, and whether touches pass it. Its type selects the opening or
 * the closing pair: the first timeline calls for loading, a wait follows, and the second one
 * reports the end. The test layout fixes these calls at half a second, so the moments in the tests
 * can be added up from there.
 */
#include "engine/layout/TimelineManager.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/shell/LoadingLayer.h"
#include "game/shell/UIManager.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

class Curtain : public EngineTest {
protected:
    Curtain() {
        // Both pairs share the same two tables, so the names of the timelines are all that tells
        // opening from closing.
        writeFile("ccb/LoadingScene.ccbi", R"(
            local first, second = { calls = { { 0.5, "callLoading" } } }, { calls = { { 0.5, "loadingFinish" } } }
            return { class = "LoadingLayer",
                     timelines = { openBefore = first, closeBefore = first, open = second, close = second } })");
        curtain = add(manager->load<LoadingLayer>("ccb/LoadingScene.ccbi"));
    }

    void draw(int type) {
        curtain->setType(type);
        curtain->playAni(true);
    }

    std::string_view timelineAfter(float seconds) {
        run(seconds);
        return curtain->getAnimManager()->runningName();
    }

    ObjRef<UIManager> manager = UIManager::create();
    LoadingLayer* curtain = nullptr;
};

TEST_F(Curtain, AtStartUpItWaitsOnceAndStaysVisible) {
    // The curtain goes on only while a game scene exists, so the tests that expect it to move hold
    // one to their end.
    const ObjRef<LevelScene> game = LevelScene::create();
    draw(LT_StartUp);
    // The loading call comes at 0.5 and one wait of a second follows. So openBefore still runs at
    // 0.4, nothing runs at 1.4, and open runs at 1.6.
    EXPECT_EQ(timelineAfter(0.4f), "openBefore");
    EXPECT_EQ(timelineAfter(1.0f), "");
    EXPECT_EQ(timelineAfter(0.2f), "open");
    EXPECT_TRUE(curtain->isSwitching());
    run(0.5f);
    EXPECT_FALSE(curtain->isSwitching());
    EXPECT_TRUE(curtain->isVisible());
}

TEST_F(Curtain, TowardsABattleItWaitsTwiceAndHides) {
    const ObjRef<LevelScene> game = LevelScene::create();
    draw(LT_ToBattle);
    EXPECT_EQ(timelineAfter(0.4f), "closeBefore");
    // Two waits of a second put the second timeline at 2.5: nothing runs at 2.4, and close runs at
    // 2.6.
    EXPECT_EQ(timelineAfter(2.0f), "");
    EXPECT_EQ(timelineAfter(0.2f), "close");
    run(0.5f);
    EXPECT_FALSE(curtain->isVisible());
}

TEST_F(Curtain, TheTypeIsReadAtEveryStep) {
    const ObjRef<LevelScene> game = LevelScene::create();
    draw(LT_ToBattle);
    run(2);
    // Changed at 2.0, during the second wait. At 2.5 the new type is read, so the curtain opens
    // instead of closing and stays visible.
    curtain->setType(LT_ToLobby);
    EXPECT_EQ(timelineAfter(0.6f), "open");
    run(0.5f);
    EXPECT_TRUE(curtain->isVisible());
}

TEST_F(Curtain, ItStaysShutWithoutAGameSceneAndIgnoresAnUnknownType) {
    draw(3);
    EXPECT_EQ(timelineAfter(0.1f), "");
    // A known type, but no scene: at 1.6, when open would be running, there is still nothing.
    draw(LT_StartUp);
    EXPECT_EQ(timelineAfter(1.6f), "");
}

TEST_F(Curtain, LetsTouchesThroughToWhatItCovers) {
    int presses = 0;
    MenuItem* button = MenuItem::create(nullptr, nullptr, nullptr, [&](Node*) { ++presses; });
    // Without pictures the item has no size of its own, and so no area to tap.
    button->setContentSize({100, 100});
    add(Menu::create({button}), -1)->setPosition({480, 320});
    // As in the game, the curtain arrives after the screens it covers.
    const ObjRef<LoadingLayer> kept = curtain;
    curtain->removeFromParent();
    add(curtain);
    draw(LT_StartUp);
    run(0.1f);
    tap({480, 320});
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace lanehold
