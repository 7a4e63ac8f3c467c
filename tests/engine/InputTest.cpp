/*
 * Checks which layers receive touches and keys, in what order, and how window positions map to the
 * design. Probes append two characters per event to one shared string, their letter and a sign for
 * what happened, so a whole dispatch can be compared as text: "bvb~bx" means that b was asked, saw
 * a move and was cancelled. The last two tests turn to the view and to the browser instead.
 */
#include <functional>

#include "engine/input/SightGate.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

/// Writes its letter and what happened into a shared trace.
struct Probe : Layer {
    Probe(std::string& sharedTrace, char letter, bool claiming) : trace(sharedTrace), name(letter), claims(claiming) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }

    bool onTouchBegan(const Touch& touch) override {
        note('v', touch);
        // Lets a test change the scene in the middle of a dispatch.
        if (whenBegan) whenBegan();
        return claims;
    }
    void onTouchMoved(const Touch& touch) override { note('~', touch); }
    void onTouchEnded(const Touch& touch) override { note('^', touch); }
    void onTouchCancelled(const Touch& touch) override { note('x', touch); }
    void keyBackClicked() override { trace += {name, '<'}; }

    void note(char event, const Touch& touch) {
        trace += {name, event};
        // Keeps the latest touch, so a test can look at its position and delta afterwards.
        last = touch;
    }

    std::string& trace;
    char name;
    bool claims;
    Touch last;
    std::function<void()> whenBegan;
};

class Input : public EngineTest {
protected:
    // The probe is autoreleased, so a test has to add it to the scene or hold it in an ObjRef to
    // keep it.
    Probe* probe(char name, bool claims = false) { return makeAutoreleased<Probe>(trace, name, claims); }

    std::string traceOfTap() {
        trace.clear();
        tap({100, 100});
        return trace;
    }

    std::string trace;
};

TEST_F(Input, TheNewestRegistrationIsAskedFirstWhateverItsZ) {
    Probe* parent = probe('p');
    parent->addChild(probe('a'), 9);
    parent->addChild(probe('b'), -9);
    const ObjRef<Probe> oldest = add(probe('o'), 100);
    add(parent);
    // The parent registers before its children and they follow in the order they were added, so b
    // is the newest. The z of 100 does not help o, which came first.
    EXPECT_EQ(traceOfTap(), "bvavpvov");

    oldest->setVisible(false);
    oldest->setVisible(true);
    oldest->setTouchEnabled(true);
    parent->setVisible(false);
    EXPECT_EQ(traceOfTap(), "bvavpvov") << "showing moves nothing, and hidden layers are still asked";

    // Leaving and entering again makes o the newest, until the parent is moved ahead of it; b and
    // a keep their places.
    oldest->removeFromParent();
    add(oldest.get());
    parent->moveTouchHandlerToFront();
    EXPECT_EQ(traceOfTap(), "pvovbvav");
}

TEST_F(Input, TheRestOfATouchGoesToItsClaimerAlone) {
    add(probe('a', true));
    Probe* claimer = add(probe('b', true));
    press({10, 20});
    claimer->setVisible(false);
    add(probe('c', true));
    moveTo({30, 40});
    moveTo({50, 60});
    step();
    // Two moves within one step arrive as a single one, whose delta runs from (10, 20) to (50,
    // 60).
    EXPECT_EQ(claimer->last.getDelta(), (Vec2{40, 40}));
    cancelTouches();
    release({50, 60});
    // The claimer still gets its touch while hidden, the newer c is not asked about it, and the
    // release after the cancel goes unreported.
    EXPECT_EQ(trace, "bvb~bx");
}

TEST_F(Input, HandlersMayComeAndGoDuringADispatch) {
    add(probe('a', true));
    Probe* doomed = add(probe('b', true));
    Probe* first = add(probe('c'));
    first->whenBegan = [&] {
        doomed->removeFromParent();
        first->removeFromParent();
        add(probe('n', true));
    };
    step();
    // The removed b is skipped although it was registered when the touch began, and the newcomer n
    // has to wait for the next touch.
    EXPECT_EQ(traceOfTap(), "cvava^");
    EXPECT_EQ(traceOfTap(), "nvn^");
}

// A stall shows nothing, so it must not use up the time a person is given to see what just came up.
TEST_F(Input, AStalledFrameCountsNoMoreTowardAHoldThanASlowOne) {
    Probe* shown = add(probe('a', true));
    SightGate& gate = Director::shared().sightGate();
    gate.hold(*shown, 0.84);
    // One step longer than the whole hold of 0.84 s must not end it.
    step(1.5f);
    EXPECT_EQ(traceOfTap(), "") << "held after a stall of 1.5 s";
    hitKey(Key::Back);
    EXPECT_EQ(trace, "") << "keys as well";
    run(0.65f);
    EXPECT_EQ(traceOfTap(), "") << "0.75 s of frames after the stall";
    run(0.1f);
    EXPECT_EQ(traceOfTap(), "ava^") << "seen for the hold's whole length";
}

TEST_F(Input, TheBackKeyReachesHiddenLayersButNotRemovedOnes) {
    add(probe('a'))->setVisible(false);
    // The reference keeps the probe alive, so its silence comes from having been removed and not
    // from being gone.
    const ObjRef<Probe> removed = add(probe('b'));
    removed->removeFromParent();
    hitKey(Key::Back);
    EXPECT_EQ(trace, "a<");
}

TEST_F(Input, TheWidthFollowsTheWindowWithinLimitsAndBarsFillTheRest) {
    struct Case {
        Size pixels;
        float width;
        Rect viewport;
    };
    Probe* layer = add(probe('a', true));
    // The height stays 640. The first window gives 1920 / 1080 * 640, rounded to 1138. The second
    // is held at 1280, leaving bars of (3000 - 1280) / 2 = 860. The third is held at 854, which
    // scales by 427 / 854 = 0.5 to a height of 320 and bars of 340.
    for (const Case& test : {Case{{1920, 1080}, 1138, {0, 0, 1920, 1080}}, Case{{3000, 640}, 1280, {860, 0, 1280, 640}},
                             Case{{427, 1000}, 854, {0, 340, 427, 320}}}) {
        view().resize(test.pixels);
        view().fitDesignToHeight(View::kDefaultDesignSize);
        EXPECT_EQ(winSize(), (Size{test.width, 640}));
        EXPECT_EQ(view().viewport(), test.viewport);

        // Window positions count downwards and the design counts upwards, so the viewport's top
        // right corner lands on the full width and height.
        view().pointerDown(0, {test.viewport.maxX(), test.viewport.y});
        EXPECT_TRUE(isNear(layer->last.getLocation(), {test.width, 640}));
        cancelTouches();
    }
}

TEST_F(Input, OnlyWebAddressesReachTheBrowser) {
    for (const char* address : {"", "file:///etc/passwd", "--help", "javascript:1", "https://example.org/a;b"})
        Director::shared().openWebPage(address);
    // The semicolon has to arrive unchanged.
    EXPECT_EQ(view().webPages(), std::vector<std::string>{"https://example.org/a;b"});
}

}  // namespace
}  // namespace lanehold
