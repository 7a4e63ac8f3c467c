/*
 * Plays timelines from a layout text on a sprite and checks values, named calls, chaining and
 * completion. The fixture shows a screen whose layout holds the timelines; a test starts one by
 * name, advances frames, and reads the sprite, the calls collected in screen->heard and the
 * completion count. A separate test at the end samples the easing curves by themselves.
 */
#include "LayoutFixture.h"
#include "engine/layout/Easing.h"

namespace lanehold {
namespace {

class Timelines : public LayoutTest {
protected:
    // The pictures must exist before the layout that names them is shown. Their sizes differ, so
    // the sprite's content size tells which one it has. The calls of "slide" are deliberately out
    // of time order and include an empty name. "flash" and "spin" give no length and end with
    // their last key, at 1 and 0.4 s.
    Timelines() {
        writePicture("small.png", 2, 2);
        writePicture("big.png", 8, 8);
        screen = show(R"(Sprite { member = "sprite", picture = "small.png", at = { 10, 20 }, opacity = 200 },
            timelines = {
              slide = { length = 1, sprite = { x = { { 0.25, 100 }, { 0.75, "50%-280", "quadIn" } } },
                        calls = { { 1, "end" }, { 0, "begin" }, { 0.5, "middle" }, { 0.5, "" } } },
              flash = { sprite = { opacity = { { 0, 0 }, { 0.5, 255, "backOut" } }, color = { { 0, "#ff0000" }, { 1, "#0000ff" } },
                                   visible = { { 0, false }, { 0.5, true } }, picture = { { 0, "big.png" } } } },
              spin = { loop = true, sprite = { rotation = { { 0, 0 }, { 0.4, 360 } } }, calls = { { 0.4, "lap" } } },
              enter = { length = 0.5, next = "spin" },
              instant = {} })");
        sprite = screen->sprite;
        timelines = TimelineManager::of(screen);
        timelines->setCompletionCallback([this] { ++completions; });
    }

    ProbeScreen* screen = nullptr;
    Sprite* sprite = nullptr;
    TimelineManager* timelines = nullptr;
    int completions = 0;
};

TEST_F(Timelines, FirstValuesApplyAtOnceAndAFinishedTrackLetsGo) {
    timelines->run("slide");
    // x takes its first key's value although that key lies at 0.25 s; y has no track and keeps 20.
    EXPECT_EQ(sprite->getPosition(), (Vec2{100, 20}));
    run(0.5f);
    // Halfway between the keys quadIn gives 0.25. "50%-280" comes to 200 here, so x is 100 + 0.25
    // * 100.
    EXPECT_NEAR(sprite->getPositionX(), 125, 0.01);
    run(0.3f);
    EXPECT_EQ(sprite->getPositionX(), 200);
    // The last x key lies at 0.75 s. From then on the track no longer writes, even though the
    // timeline runs until 1 s.
    sprite->setPositionX(7);
    run(0.2f);
    EXPECT_EQ(sprite->getPositionX(), 7);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timelines->runningName(), "");
}

TEST_F(Timelines, ColoursBlendFlagsSwitchAndOpacityDoesNotWrap) {
    timelines->run("flash");
    step(0.4f);
    // At 0.4 of the way from red to blue, red is 255 * 0.6 and blue 255 * 0.4. backOut goes past
    // its target before settling, so the opacity has to be held at 255. The flag doesn't blend but
    // switches at its key.
    EXPECT_EQ(sprite->getColor(), (Color3{153, 0, 102}));
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 8}));
    step(0.2f);
    EXPECT_TRUE(sprite->isVisible());
}

TEST_F(Timelines, StartingOneRestoresOnlyWhatOthersAnimate) {
    timelines->run("flash");
    sprite->setPositionY(99);
    sprite->setRotation(45);
    timelines->run("slide");
    EXPECT_EQ(sprite->getOpacity(), 200);
    EXPECT_EQ(sprite->getColor(), kWhite);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getContentSize(), (Size{2, 2}));
    // "spin" animates the rotation, so it is restored although "spin" never ran here. No timeline
    // has a y track, so y keeps the value set by hand.
    EXPECT_EQ(sprite->getRotation(), 0);
    EXPECT_EQ(sprite->getPositionY(), 99);
}

TEST_F(Timelines, AnotherCancelsWithoutCompletionAndAnUnknownNameDoesNothing) {
    timelines->run("slide");
    run(0.1f);
    // An unknown name leaves the running timeline alone: "middle", due at 0.5 s, is still heard.
    // "flash" then cuts "slide" off at 0.6 s, before "end", and itself has not finished after 0.9
    // s.
    timelines->run("nope");
    run(0.5f);
    timelines->run("flash");
    run(0.9f);
    EXPECT_EQ(screen->heard, (Names{"begin", "middle"}));
    EXPECT_EQ(completions, 0);
}

TEST_F(Timelines, CallsFireOnceAndInOrderAfterALongFrame) {
    timelines->run("slide");
    // Even the call at time 0 waits for the first frame.
    EXPECT_EQ(screen->heard, Names{});
    step(5);
    run(1);
    // One frame passes all the calls; they come sorted by time, and the empty name is not
    // reported.
    EXPECT_EQ(screen->heard, (Names{"begin", "middle", "end"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Timelines, ACallMayStartAnotherTimelineOrDestroyTheScreen) {
    screen->onHeard = [this] { timelines->run("flash"); };
    timelines->run("slide");
    step(5);
    // The first call replaces "slide", which drops its other calls in the same frame. "flash" is
    // still running, so it did not inherit the rest of the 5 s.
    EXPECT_EQ(screen->heard, Names{"begin"});
    EXPECT_EQ(timelines->runningName(), "flash");

    screen->onHeard = [this] { screen->removeFromParent(); };
    timelines->run("slide");
    step(5);
    // The screen may be gone by now, so only the fixture's own counter is read.
    EXPECT_EQ(completions, 0);
}

TEST_F(Timelines, TheCompletionCallbackComesLaterStaysAndMayReplaceItself) {
    // A timeline without length still reports its end on the next frame, not from inside run().
    timelines->run("instant");
    EXPECT_EQ(completions, 0);
    step();
    timelines->run("instant");
    step();
    EXPECT_EQ(completions, 2);

    timelines->run("enter");
    // The callback replaces itself and then reads its captured string, so the manager must keep
    // the running callback alive until it returns.
    timelines->setCompletionCallback([this, next = std::string("flash")] {
        timelines->setCompletionCallback({});
        timelines->run(next);
    });
    run(0.6f);
    EXPECT_EQ(timelines->runningName(), "flash") << "the callback's choice wins over the chain";
    run(1);
    EXPECT_EQ(timelines->runningName(), "");
}

TEST_F(Timelines, ChainsAndLoopsLoseNoTime) {
    timelines->run("enter");
    // Five frames make 1.5 s: 0.5 for "enter", two laps of 0.4, and 0.2 into the third lap, which
    // is half a turn. The completions are "enter" and the two laps.
    for (int frame = 0; frame < 5; ++frame) step(0.3f);
    EXPECT_EQ(screen->heard, (Names{"lap", "lap"}));
    EXPECT_NEAR(sprite->getRotation(), 180, 0.1);
    EXPECT_EQ(completions, 3);
}

TEST_F(Timelines, TracksOutliveStoppedActionsAndWaitOutsideTheScene) {
    writeLayout(
        "Auto",
        "autoplay = 'go', Node { member = 'node' }, timelines = { go = { node = { x = { { 0, 5 }, { 1, 65 } } } } }");
    const ObjRef<ProbeScreen> other = static_cast<ProbeScreen*>(reader.read("ccb/Auto.ccbi"));
    run(0.5f);
    // Reading the layout applies the first key, but time stands still until the screen is in the
    // scene.
    EXPECT_EQ(other->node->getPositionX(), 5);
    add(other.get())->stopAllActions();
    run(0.5f);
    // stopAllActions() doesn't touch timelines, so half of the way from 5 to 65 is done.
    EXPECT_NEAR(other->node->getPositionX(), 35, 0.01);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutJumps) {
    for (const std::string family : {"quad", "cubic", "sine", "back", "elastic", "bounce"}) {
        for (const char* kind : {"In", "Out", "InOut"}) {
            const Easing ease = findEasing(family + kind);
            SCOPED_TRACE(family + kind);
            EXPECT_NEAR(ease(0), 0, 1e-5);
            EXPECT_NEAR(ease(1), 1, 1e-5);
            // A change of at most 0.02 per thousandth leaves room for steep curves but not for a
            // jump. ASSERT ends the test at the first break instead of reporting each sample.
            for (float share = 0; share < 0.999f; share += 0.001f) ASSERT_NEAR(ease(share), ease(share + 0.001f), 0.02);
        }
    }
}

}  // namespace
}  // namespace lanehold
