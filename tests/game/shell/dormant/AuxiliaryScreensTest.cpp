/*
 * Checks the root scene that routes by type, the intro, the touch mask, the loading bar and the
 * label layer. The root and intro tests run whole scenes through `runRoot` and judge them by the
 * class of the scene that shows and by the log. The others call `enterScene` where they need a
 * running scene, and then work on one node directly.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/scene/Director.h"
#include "engine/ui/ProgressTimer.h"
#include "game/config/ConfigManager.h"
#include "game/core/ResourceManager.h"
#include "game/shell/UIManager.h"
#include "game/shell/dormant/Charging.h"
#include "game/shell/dormant/FrameLayer.h"
#include "game/shell/dormant/FrameScene.h"
#include "game/shell/dormant/IntroScene.h"
#include "game/shell/dormant/LoadingScene.h"
#include "game/shell/dormant/MaskingLayer.h"
#include "game/support/FixtureScreenTest.h"
#include "game/support/Sight.h"

namespace lanehold {
namespace {

using testing::ElementsAre;

/// A pack of the two looks of the play button, 80 x 40 each.
constexpr const char* kPlayPack = R"(<plist><dict><key>frames</key><dict>
<key>playButton.png</key><dict><key>frame</key><string>{{0,0},{80,40}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{80,40}</string></dict>
<key>playButtonDown.png</key><dict><key>frame</key><string>{{80,0},{80,40}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{80,40}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>UI.pkg.png</string></dict></dict></plist>)";

class AuxiliaryScreens : public FixtureScreenTest {
protected:
    // The 160 x 40 picture holds both looks side by side, at x 0 and x 80. The base constructors
    // have written the tables by now. They are loaded here because the root tests never call
    // `enterScene`, which would otherwise do it.
    AuxiliaryScreens() {
        writeFile("texture/UI.pkg.plist", kPlayPack);
        writePicture("texture/UI.pkg.png", 160, 40);
        ConfigManager::shared()->loadAllConfig();
    }

    /// Runs a root scene whose layer enters with that type, and gives the scene that shows a second later.
    Scene& runRoot(int type) {
        FrameScene* root = FrameScene::create();
        root->runThisScene();
        // The type has to be in place before the first frame of `run`, since the layer acts on it
        // as frames pass.
        FrameLayer::shared()->setEnterSceneType(type);
        run(1);
        return runningScene();
    }
};

TEST_F(AuxiliaryScreens, TheRootGoesStraightToTheGamesSceneOrThroughTheIntro) {
    EXPECT_TRUE(dynamic_cast<LevelScene*>(&runRoot(FrameLayer::SceneType_Level)));
    EXPECT_TRUE(log.has("FrameScene::runThisScene()"));
    EXPECT_TRUE(log.has("FrameLayer::onEnter()"));
}

TEST_F(AuxiliaryScreens, TheIntrosPlayButtonLeadsOnToTheGamesScene) {
    Scene& intro = runRoot(FrameLayer::SceneType_Intro);
    ASSERT_TRUE(dynamic_cast<IntroScene*>(&intro));
    EXPECT_TRUE(log.has("IntroScene::runThisScene()"));
    EXPECT_TRUE(log.has("IntroLayer::onEnter"));
    // The shared manager must not know the picture, although the intro shows it: the intro loads
    // its pack into a separate manager.
    EXPECT_FALSE(ResourceManager::shared()->getImage("texture/UI.pkg/playButton.png")) << "a manager of its own";

    // The 80 x 40 button fills the bottom-right corner.
    tap({winSize().width - 78, 2});
    // Gives the game's scene time to take over. The intro must then be freed, which the line
    // logged by its destructor proves.
    run(1);
    EXPECT_TRUE(dynamic_cast<LevelScene*>(&runningScene()));
    EXPECT_TRUE(log.has("~IntroScene"));
}

TEST_F(AuxiliaryScreens, OtherTypesStayOnTheRootAndTheLastEndsTheGame) {
    // `int{}` gives the enumerators the type of the bare 7, as a braced list in a loop needs one
    // element type. Each round replaces the root left by the round before.
    for (const int type : {int{FrameLayer::SceneType_Login}, int{FrameLayer::SceneType_LoadingGame}, 7}) {
        EXPECT_TRUE(dynamic_cast<FrameScene*>(&runRoot(type))) << type;
    }
    EXPECT_FALSE(Director::shared().exitStatus());
    // This type comes last because it sets the exit status, which the check above needs to be
    // still empty.
    runRoot(FrameLayer::SceneType_EndGame);
    EXPECT_TRUE(log.has("FrameLayer::endGame"));
    EXPECT_EQ(Director::shared().exitStatus(), 0);
}

TEST_F(AuxiliaryScreens, TheMaskTakesTouchesStrictlyInsideIt) {
    enterScene();
    MaskingLayer* mask = show(MaskingLayer::create());
    mask->setContentSize({200, 100});
    mask->setPosition(100, 100);
    EXPECT_FALSE(tapGoesThrough({150, 150}));
    EXPECT_TRUE(log.has("MaskingLayer::onTouchBegan"));
    // The mask covers x from 100 to 300 and y from 100 to 200. The first three points lie exactly
    // on its left, right and top edges and must not count as inside; the fourth is clear of it.
    for (const Vec2 edge : {Vec2{100, 150}, Vec2{300, 150}, Vec2{150, 200}, Vec2{50, 150}})
        EXPECT_TRUE(tapGoesThrough(edge)) << edge;
    mask->setVisible(false);
    EXPECT_TRUE(tapGoesThrough({150, 150}));
    mask->removeFromParent();
    EXPECT_TRUE(log.has("MaskingLayer::onExit"));
}

TEST_F(AuxiliaryScreens, TheLoadingBarFillsAStepAtATimeAndLeavesOnlyForALevelLayer) {
    writePicture("f2.png", 400, 20);
    enterScene();
    // Both rounds fill the bar, but only the second has a level layer to go on to. The casts give
    // the null and the node one type for the list.
    for (Node* levelLayer : {static_cast<Node*>(nullptr), static_cast<Node*>(Node::create())}) {
        LoadingScene* loading = show(LoadingScene::create(ResourceManager::shared(), levelLayer));
        auto* bar = dynamic_cast<ProgressTimer*>(loading->getChildByTag(100));
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->getPercentage(), 0);
        EXPECT_TRUE(isNear(bar->getPosition(), {220, 268}));
        // The callback is called by hand in place of real loading. Each call adds one percent, so
        // 50 calls give 50.
        for (int i = 0; i < 50; ++i) loading->loadingCallBack(nullptr);
        EXPECT_EQ(bar->getPercentage(), 50);
        // The last step may take the screen off its parent. This reference keeps it alive, so that
        // the bar and the parent can still be read.
        const ObjRef<LoadingScene> held = loading;
        for (int i = 0; i < 50; ++i) loading->loadingCallBack(nullptr);
        EXPECT_EQ(bar->getPercentage(), 100);
        EXPECT_EQ(loading->getParent() != nullptr, levelLayer == nullptr);
    }
}

TEST_F(AuxiliaryScreens, TheLabelledLayerIsBuiltByTheRegistryAndWritesItsLabel) {
    const ObjRef<UIManager> screens = UIManager::create();
    writeFile(
        "ccb/Charging.ccbi",
        "local kit = include 'kit' return { class = 'Charging', kit.heading { member = 'label', text = 'Wait' } }");
    writeFile("ccb/Bare.ccbi", "return { class = 'Charging' }");
    auto* charging = dynamic_cast<Charging*>(screens->loadFromFile("ccb/Charging.ccbi", nullptr));
    ASSERT_TRUE(charging);
    charging->setLabelStr("Charging 40%");
    EXPECT_THAT(sight::texts(*charging), ElementsAre("Charging 40%"));

    // This layout names no `label` member, so setting the text must pass without effect and leave
    // no text in sight.
    auto* bare = dynamic_cast<Charging*>(screens->loadFromFile("ccb/Bare.ccbi", nullptr));
    ASSERT_TRUE(bare);
    bare->setLabelStr("Charging");
    EXPECT_TRUE(sight::texts(*bare).empty());
}

}  // namespace
}  // namespace lanehold
