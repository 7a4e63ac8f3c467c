/*
 * Advances the engine by chosen frame times and checks what each frame does with the time hook,
 * actions, updates, timers and scene changes. A test adds nodes to the running scene, gives them
 * work, and then calls step() for one frame or run() for a stretch. Callbacks write into locals
 * captured by reference, so those locals must outlive the last frame. Values compared exactly come
 * from frame lengths such as 0.75 or 2.5, which floats hold without rounding.
 */
#include <functional>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

using Time = EngineTest;

// onStep must be set before the first update, because calling an empty std::function throws.
struct Stepper : Node {
    void update(float dt) override { onStep(dt); }
    std::function<void(float)> onStep;
};

TEST_F(Time, AFrameRunsHookActionsStepsAndTimersInThatOrderOnTheHooksTime) {
    std::string order;
    auto* node = add(makeAutoreleased<Stepper>());
    // Being invisible must not stop a node's actions, steps or timers.
    node->setVisible(false);
    // An interval of 0 fires on each frame. The timer is registered first yet has to run last, so
    // the order can't come from registration.
    node->schedule("timer", 0, [&](float dt) { order += formatText("timer %g", dt); });
    node->onStep = [&](float dt) { order += formatText("step %g, ", dt); };
    node->scheduleUpdate();
    node->runAction(act::call([&] { order += "action, "; }));
    // The comma operator logs the call and then yields 0.5, which replaces the frame time for
    // everything that follows.
    Director::shared().setDeltaTimeHook([&](float) { return order += "hook, ", 0.5f; });
    step();
    EXPECT_EQ(order, "hook, action, step 0.5, timer 0.5");
}

TEST_F(Time, ATimerWaitsAnIntervalGetsTheRealTimeAndCatchesUp) {
    std::vector<float> calls;
    Node* node = add(Node::create());
    node->schedule("tick", 1, [&](float elapsed) { calls.push_back(elapsed); });
    // 0.75 is short of the interval; adding 0.5 gives one call with the full 1.25. The 3 s frame
    // then gives three calls of 1 each.
    for (float dt : {0.75f, 0.5f, 3.0f}) step(dt);
    EXPECT_EQ(calls, (std::vector{1.25f, 1.0f, 1.0f, 1.0f}));

    // Scheduling a name that is already in use keeps the old callback and takes the new interval,
    // so the next call comes after 5 + 5 s.
    node->schedule("tick", 10, [](float) { FAIL() << "only the interval changes"; });
    step(5);
    EXPECT_EQ(calls.size(), 4u);
    step(5);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(Time, TimersMayChangeThemselvesFromTheirOwnCallback) {
    Node* node = add(Node::create());
    std::string calls;
    std::function<void(float)> again = [&](float) {
        calls += 'o';
        // The one-shot timer books itself again under its own name while it is firing; the third
        // call finds three letters and stops.
        if (calls.size() < 3) node->scheduleOnce("once", 1, again);
    };
    node->scheduleOnce("once", 1, again);
    run(10);
    EXPECT_EQ(calls, "ooo");

    node->schedule("swap", 0.25f, [&](float) {
        calls += 'a';
        // Without this, scheduling the same name again would keep the 'a' callback. A frame of 1 s
        // holds four intervals of 0.25, yet each callback runs once: catching up ends when its
        // timer is unscheduled or its node removed.
        node->unschedule("swap");
        node->schedule("swap", 0.25f, [&](float) {
            calls += 'b';
            node->removeFromParent();
        });
    });
    for (int frame = 0; frame < 3; ++frame) step(1);
    EXPECT_EQ(calls, "oooab");
}

TEST_F(Time, WorkWaitsForTheSceneAndStopsWithRemoval) {
    // The reference keeps the parent, and with it the child, alive while it is outside the scene.
    const ObjRef<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->runAction(act::moveTo(4, {400, 0}));
    step(1);
    EXPECT_EQ(child->getPositionX(), 0);

    add(parent.get());
    step(1);
    parent->removeFromParent();
    add(parent.get());
    step(1);
    // The move covers 100 a second. Only the step between the two add() calls counts: the one
    // before had no scene, and removal ended the action for good.
    EXPECT_EQ(child->getPositionX(), 100);

    child->runAction(act::moveBy(1, {5, 0}));
    step(1);
    EXPECT_EQ(child->getPositionX(), 105);
}

TEST_F(Time, ComposedActionsCarryTheirTimeAcrossALongFrame) {
    int rounds = 0;
    Node* node = add(Node::create());
    node->setRotation(350);
    // The repeat uses 3 of the 4 s, leaving 1 s for the spawn: scaling ends and the rotation is
    // half done. It goes the short way from 350 to 10, through 370, so half is 360. Of the next
    // 2.5 s, 1 s ends the rotation and 1.5 s fades three quarters: 255 * 0.25 is about 64.
    node->runAction(
        act::sequence({act::repeat(act::sequence({act::moveBy(1, {10, 0}), act::call([&] { ++rounds; })}), 3),
                       act::spawn({act::scaleTo(1, 3), act::rotateTo(2, 10)}), act::fadeOut(2)}));
    step(4);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(node->getRotation(), 360);
    step(2.5f);
    EXPECT_EQ(node->getOpacity(), 64);
}

TEST_F(Time, AnActionEndsAtTheStepThatRemovesItsNode) {
    int calls = 0;
    const auto count = [&] { ++calls; };
    // Removing the node ends the sequence in the same step, so the call behind it is never
    // reached.
    add(Node::create())->runAction(act::sequence({act::delay(1), act::removeSelf(), act::call(count)}));
    run(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(scene().getChildren().empty());

    scene().runAction(act::repeatForever(act::call(count)));
    step();
    step();
    EXPECT_EQ(calls, 2) << "an endless action without duration must not hang the frame";
}

// Counts entries, including the return to a scene that another one had covered.
struct CountingScene : Scene {
    void onEnter() override {
        Scene::onEnter();
        ++entries;
    }
    int entries = 0;
};

TEST_F(Time, ASceneIsEnteredOnceAfterTheFrameThatAskedForIt) {
    const ObjRef<CountingScene> next = makeAutoreleased<CountingScene>();
    // Held so that the replaced scene can still be asked whether it runs.
    const ObjRef<Scene> first = &scene();
    first->runAction(act::call([&] {
        // Only a request while the frame is running: the new scene must not be entered inside the
        // callback.
        Director::shared().replaceScene(next, Transition::fade(0.5f));
        EXPECT_EQ(next->entries, 0);
    }));
    run(0.25f);
    EXPECT_TRUE(first->isRunning());
    run(0.5f);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(next->entries, 1);

    // A covered scene's timers stand still. The 1 s under the pushed scene doesn't count towards
    // the 0.5 s, and popping enters the scene a second time.
    bool fired = false;
    next->scheduleOnce("later", 0.5f, [&](float) { fired = true; });
    Director::shared().pushScene(Scene::create());
    run(1);
    EXPECT_FALSE(fired);
    Director::shared().popScene();
    run(1);
    EXPECT_TRUE(fired);
    EXPECT_EQ(next->entries, 2);
}

TEST_F(Time, AStopLeavesNoSpike) {
    float total = 0;
    scene().schedule("sum", 0, [&](float dt) { total += dt; });
    Director::shared().stopAnimation();
    // Neither 60 s step may reach the timer as such: the stopped one adds nothing, and the first
    // after the restart counts as one normal frame.
    step(60);
    Director::shared().startAnimation();
    step(60);
    EXPECT_FLOAT_EQ(total, kFrameTime);
}

}  // namespace
}  // namespace lanehold
