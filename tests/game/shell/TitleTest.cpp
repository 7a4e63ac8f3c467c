/*
 * Drives the title from the splash picture to the hand-over to the game, with taps and keys on a
 * small layout of its own. The fixture writes that layout, `launch` puts the start scene on, and
 * the tests read the outcome from the running scene, its timelines, the sound, the log and the
 * recorded agent calls. Time is simulated, so the lengths given to `run` have to be read together
 * with those of the layout's timelines.
 */
#include <cstdlib>

#include "RecordingAgent.h"
#include "engine/layout/TimelineManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/battle/LevelScene.h"
#include "game/shell/StartGameLayer.h"
#include "game/shell/Switches.h"
#include "game/shell/WelcomeLayer.h"
#include "game/shell/WelcomeScene.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

constexpr Vec2 kStart{100, 100};
constexpr Vec2 kMusic{200, 100};
constexpr Vec2 kEffects{300, 100};
constexpr Vec2 kWeb{400, 100};
constexpr int kMusicMark = 1;
constexpr int kEffectsMark = 2;

// The buttons sit at the tap points above, and the sprites' tags are the mark numbers. `Intro` is
// long enough to be still running when a test looks, and `close` short enough to end within one
// `run`.
constexpr const char* kLayout = R"(
local function button(handler, x) return MenuItem { handler = handler, at = { x, 100 }, size = { 50, 50 } } end
return { class = "WelcomeLayer",
  Menu { button("onStartGame#click", 100), button("onTurnMusic", 200), button("onTurnEffect", 300), button("onClickWeb", 400) },
  Sprite { member = "musicBanSprite", tag = 1 }, Sprite { member = "effectBanSprite", tag = 2 },
  timelines = { Intro = { length = 9 }, close = { length = 1 } } })";

class Title : public EngineTest {
protected:
    Title() { writeFile("ccb/WelcomLayer.ccbi", kLayout); }

    // Null while the splash or any other scene is running. `showsMark` and `timeline` do not check
    // for that, so call them only with the title up.
    static WelcomeLayer* title() {
        const auto* scene = dynamic_cast<WelcomeScene*>(Director::shared().getRunningScene());
        return scene ? scene->getTitleLayer() : nullptr;
    }

    // A tenth of a second is enough to reach the title when no splash picture was written.
    void launch() {
        Director::shared().replaceScene(StartGameLayer::scene());
        run(0.1f);
    }

    static bool showsMark(int tag) { return title()->getChildByTag(tag)->isVisible(); }
    static std::string_view timeline() { return title()->getAnimManager()->runningName(); }

    RecordingAgent agent;
};

TEST_F(Title, FollowsTwoSecondsOfSplashAndItsFade) {
    writePicture("QNPic/Tarrin.jpg", 8, 8);
    launch();
    const Node* picture = Director::shared().getRunningScene()->getChildren()[0]->getChildren()[0];
    EXPECT_EQ(picture->getPosition(), (Vec2{480, 320}));
    // With the tenth from `launch`, the checks fall at 1.95, 2.75, 3.45 and 3.6 seconds. The fade
    // runs from 2 to 3.5, so at 2.75 half of 255 is left, about 128.
    run(1.85f);
    EXPECT_EQ(picture->getOpacity(), 255);
    run(0.8f);
    EXPECT_NEAR(picture->getOpacity(), 128, 8);
    run(0.7f);
    EXPECT_EQ(title(), nullptr);
    EXPECT_NE(TextureCache::shared().find("QNPic/Tarrin.jpg"), nullptr);
    run(0.15f);
    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(TextureCache::shared().find("QNPic/Tarrin.jpg"), nullptr) << "the splash is over for good";
    EXPECT_EQ(timeline(), "Intro");
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().music(), "backgroundmusic.mp3");
    EXPECT_FALSE(Director::shared().exitStatus());
}

TEST_F(Title, TheTogglesShowTheirMarksAndStopTheMusic) {
    launch();
    EXPECT_FALSE(showsMark(kMusicMark) || showsMark(kEffectsMark));
    tap(kMusic);
    EXPECT_TRUE(showsMark(kMusicMark) && !isHaveMusic && !audio().isMusicPlaying());
    EXPECT_FALSE(showsMark(kEffectsMark));
    tap(kEffects);
    tap(kMusic);
    EXPECT_TRUE(showsMark(kEffectsMark) && !isHaveEffect);
    EXPECT_TRUE(!showsMark(kMusicMark) && isHaveMusic && audio().isMusicPlaying());
}

TEST_F(Title, StartFadesTheMusicFirstAndWorksOnce) {
    launch();
    run(2);
    tap(kStart);
    EXPECT_EQ(timeline(), "Intro");
    run(0.7f);
    EXPECT_EQ(timeline(), "close");
    EXPECT_FALSE(audio().isMusicPlaying());

    int closings = 0;
    // `close` began within the last 0.7 seconds and lasts 1, so its end falls in the `run(1)`
    // below.
    title()->getAnimManager()->setCompletionCallback([&] { ++closings; });
    tap(kStart);
    run(1);
    EXPECT_EQ(closings, 1) << "a second start would have begun the closing anew";
}

TEST_F(Title, WithTheSoundOffStartClosesAtOnceAndHandsOverToTheGame) {
    setMusicOpen(false);
    setEffectSoundOpen(false);
    launch();
    EXPECT_TRUE(showsMark(kMusicMark) && showsMark(kEffectsMark) && !audio().isMusicPlaying());
    // With no music to fade, the closing starts with the tap itself.
    tap(kStart);
    EXPECT_EQ(timeline(), "close");
    EXPECT_EQ(LevelScene::shared(), nullptr);
    run(2);
    EXPECT_EQ(Director::shared().getRunningScene(), LevelScene::shared());
}

TEST_F(Title, TheFirstVisitIsReportedOnceAndBackEndsTheSession) {
    launch();
    launch();
    hitKey(Key::Menu);
    // The status is empty while the game runs, so an exit with 0 can still be told from no exit.
    EXPECT_FALSE(Director::shared().exitStatus());
    hitKey(Key::Back);
    EXPECT_EQ(agent.calls, (std::vector<std::string>{"firstCover", "<end>"}));
    EXPECT_EQ(Director::shared().exitStatus(), 0);
}

TEST_F(Title, TheLinkOpensOnlyWhenItHasAnAddress) {
    launch();
    // Both values are set after the launch, so the address has to be read at the tap.
    setenv("LANEHOLD_TITLE_URL", "", 1);
    tap(kWeb);
    setenv("LANEHOLD_TITLE_URL", "https://example.org/", 1);
    tap(kWeb);
    EXPECT_EQ(view().webPages(), std::vector<std::string>{"https://example.org/"});
}

TEST_F(Title, AnUnreadableLayoutEndsTheGameWithAMessage) {
    writeFile("ccb/WelcomLayer.ccbi", "return Layer {}");
    launch();
    EXPECT_TRUE(log.has("Load UI error! file = ccb/WelcomLayer.ccbi"));
    EXPECT_EQ(view().messages().size(), 1u);
    EXPECT_EQ(Director::shared().exitStatus(), EXIT_FAILURE);
}

}  // namespace
}  // namespace lanehold
