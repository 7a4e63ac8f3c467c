/*
 * Checks two overlays of the level scene: a veil that says the game is paused, and a small corner
 * panel with an exit and a close button. The tests enter or launch the scene, put an overlay on it
 * and compare positions, touches and log lines with exact values. The pictures get fixed sizes in
 * the fixture, and the expected centres and edges follow from those sizes. The panel is made by
 * the scene's own createEndGameLayer and found again by its tag.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "game/config/ConfigManager.h"
#include "game/core/ResourceManager.h"
#include "game/results/PauseLayer.h"
#include "game/results/dormant/ExitGameLayer.h"
#include "game/results/dormant/PauseDemoLayer.h"
#include "game/shell/Switches.h"
#include "game/support/FixtureScreenTest.h"
#include "game/support/Sight.h"

namespace lanehold {
namespace {

using testing::ElementsAre;

constexpr const char* kContinue = "InGame.pkg/continue";
constexpr const char* kExit = "InGame.pkg/exitGame";
constexpr const char* kClose = "InGame.pkg/close";

class Overlays : public FixtureScreenTest {
protected:
    // Three different sizes, so a swapped picture would also show up as a wrong centre.
    Overlays() {
        addPictures({kContinue}, {120, 60});
        addPictures({kExit}, {100, 50});
        addPictures({kClose}, {80, 40});
    }

    // Null when no child has the tag or when the child is of another class; callers that go on to
    // use the panel's geometry assert it first.
    ExitGameLayer* exitPanel() { return dynamic_cast<ExitGameLayer*>(levelScene().getChildByTag(74)); }
};

TEST_F(Overlays, ThePauseVeilPopsInOverTheScreenAndItsButtonChangesNothing) {
    enterScene();
    auto* veil = show(makeAutoreleased<PauseDemoLayer>());
    veil->initData(ResourceManager::shared(), &levelScene());
    step();
    // A single step is enough to see the veil small, and 0.3 seconds later it has grown to full
    // size. The bounding box below depends on that, because it scales with the veil.
    EXPECT_LT(veil->getScale(), 0.5f);
    run(0.3f);
    EXPECT_EQ(veil->getScale(), 1);
    EXPECT_TRUE(log.has("PauseDemoLayer::callbackRemoveActionWhenDidAction"));

    EXPECT_EQ(veil->getOpacity(), 60);
    EXPECT_EQ(veil->boundingBox(), Rect::at({}, winSize()));
    EXPECT_THAT(sight::texts(*veil), ElementsAre("Pause"));
    EXPECT_EQ(sight::label(*veil, "Pause")->getColor(), (Color3{251, 251, 132}));
    EXPECT_TRUE(isNear(sight::middle(*sight::label(*veil, "Pause")), {480, 340}));
    ASSERT_EQ(sight::pictures(*veil, kContinue).size(), 1u);
    EXPECT_TRUE(isNear(sight::middle(*sight::pictures(*veil, kContinue).front()), {480, 250}));

    // Tapping the button must neither hide the veil nor take it out of the scene.
    tapPicture(kContinue);
    EXPECT_TRUE(veil->isVisible());
    EXPECT_EQ(veil->getParent(), &levelScene());
}

TEST_F(Overlays, BothOverlaysTakeOnlyTouchesStrictlyInsideThemWhileShown) {
    enterScene();
    auto* veil = show(makeAutoreleased<PauseDemoLayer>());
    veil->initData(ResourceManager::shared(), &levelScene());
    run(0.3f);
    EXPECT_FALSE(tapGoesThrough({300, 100}));
    EXPECT_TRUE(log.has("PauseDemoLayer::onTouchBegan"));
    // A point with x = 0 lies on the veil's left edge, which does not count as inside.
    EXPECT_TRUE(tapGoesThrough({0, 100}));
    veil->setVisible(false);
    EXPECT_TRUE(tapGoesThrough({300, 100}));
    // Taken out before the panel arrives, so that what follows tests the panel alone.
    veil->removeFromParent();
    EXPECT_TRUE(log.has("PauseDemoLayer::onExit"));

    levelScene().createEndGameLayer();
    ExitGameLayer* panel = exitPanel();
    ASSERT_TRUE(panel);
    // It backs the two buttons, 5 points from the left and top edges: (5, 535) to (105, 635). The close button leaves
    // it bare to its right, and between the two.
    EXPECT_FALSE(tapGoesThrough({104, 540}));
    EXPECT_TRUE(log.has("ExitGameLayer::onTouchBegan"));
    // The first three points lie on the left, right and bottom edges, and the last is outside.
    // They also avoid the buttons: close covers x 5 to 85 and y 535 to 575, exit starts at y 585,
    // so (5, 580) falls in the gap between them.
    for (const Vec2 edge : {Vec2{5, 580}, Vec2{105, 560}, Vec2{95, 535}, Vec2{200, 560}})
        EXPECT_TRUE(tapGoesThrough(edge)) << edge;
    panel->setVisible(false);
    EXPECT_TRUE(tapGoesThrough({104, 540}));
}

TEST_F(Overlays, TheExitPanelStandsInTheCornerWithExitAboveCloseAndStartsTheMusic) {
    enterScene();
    isHaveMusic = false;
    levelScene().createEndGameLayer();
    EXPECT_FALSE(audio().isMusicPlaying());
    // Both panels carry the same tag, so the first must go before the second can be found by it.
    exitPanel()->removeFromParent();

    isHaveMusic = true;
    levelScene().createEndGameLayer();
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().music().ends_with("background-music-aac.mp3"));
    EXPECT_TRUE(log.has("LevelScene::createEndGameLayer()"));

    ExitGameLayer* panel = exitPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getZOrder(), 74);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_EQ(panel->boundingBox(), (Rect{5, 535, 100, 100}));
    ASSERT_EQ(sight::pictures(*panel, kExit).size(), 1u);
    ASSERT_EQ(sight::pictures(*panel, kClose).size(), 1u);
    // Close is 80 by 40 in the bottom left corner of the panel: 5 + 40 = 45 and 535 + 20 = 555.
    // Exit is 100 by 50 against the top edge: 5 + 50 = 55 and 635 - 25 = 610.
    EXPECT_TRUE(isNear(sight::middle(*sight::pictures(*panel, kClose).front()), {45, 555}));
    EXPECT_TRUE(isNear(sight::middle(*sight::pictures(*panel, kExit).front()), {55, 610}));
}

TEST_F(Overlays, TheCloseButtonPausesOnlyARunningBattle) {
    // Short timelines for the pause screen, written before the launch so that they are there when
    // its layout is loaded.
    writeLayout("PauseLayer", "timelines = { show = { length = 0.1 }, close = { length = 0.1 } }");
    launch();
    levelScene().createEndGameLayer();
    // Tapped in the lobby first, where there is no battle to pause and the state must not change.
    tapPicture(kClose);
    EXPECT_EQ(levelScene().getSceneState(), SceneState::Lobby);

    start();
    ASSERT_TRUE(PauseLayer::shared());
    EXPECT_FALSE(PauseLayer::shared()->isVisible());
    tapPicture(kClose);
    EXPECT_TRUE(PauseLayer::shared()->isVisible());
    EXPECT_EQ(levelScene().getSceneState(), SceneState::Frozen);
    EXPECT_TRUE(battle().bPauseGame());
}

TEST_F(Overlays, TheExitButtonLeavesTheGamesSceneOnlyFromWithinIt) {
    enterScene();
    levelScene().createEndGameLayer();
    // The reference keeps the panel alive while it has no parent, between leaving one layer and
    // joining the next.
    const ObjRef<ExitGameLayer> panel = exitPanel();
    panel->removeFromParent();
    // The same panel and button under a plain layer: what the tap does depends on where the panel
    // hangs.
    show(makeAutoreleased<Layer>())->addChild(panel);
    tapPicture(kExit);
    EXPECT_FALSE(Director::shared().exitStatus());

    panel->removeFromParent();
    levelScene().addChild(panel);
    tapPicture(kExit);
    EXPECT_EQ(Director::shared().exitStatus(), 0) << "the game's scene was the only one";
}

}  // namespace
}  // namespace lanehold
