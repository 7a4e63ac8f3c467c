/*
 * Writes small skeleton files at run time, plays them through wrappers and avatars, and checks the
 * resulting events, poses and pixels. The fixtures build a skeleton, have the shared resource
 * manager parse it and put the wrapper or avatar into the scene. The tests then start clips, let
 * time pass with `step` or `run` (or by updating the body directly) and read the state back.
 * Callbacks are observed through a recorder that can also act from inside the event. Several tests
 * use the reference count to show that a callback or child was let go.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/SkeletonNode.h"
#include "game/config/NpcAvatarConfig.h"
#include "game/core/AvatarSkeleton.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "support/EngineTest.h"
#include "support/TestSkeleton.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps what it hears in order, and can react from within the callback through `then`. This lets a
// test change the wrapper while the wrapper is still reporting an event.
class Recorder : public AnimCallbackBase {
public:
    void onEvent(AnimEventType event) override {
        events.push_back(event);
        // The event is stored before the reaction runs, so `then` can read `events.size()` to tell
        // the first call from later ones.
        if (then) then();
    }

    std::vector<int> events;
    std::function<void()> then;
};

// Autoreleased, so once the pool has drained, the test's own ObjRef is the one reference left
// unless a wrapper holds the callback too. That is what makes a `referenceCount()` of 1
// meaningful.
ObjRef<Recorder> recorder() {
    return makeAutoreleased<Recorder>();
}

// The files must be written before the manager is asked to parse them. The skeleton is looked up
// again by its json name, with the extension.
SkeletonData* load(const TestSkeleton& skeleton, const std::string& name, const std::string& atlas = "") {
    skeleton.write(name, atlas);
    ResourceManager::shared()->loadSkeletonData(name + ".json", name + ".atlas");
    return ResourceManager::shared()->getSkeletonData(name + ".json", true);
}

class SkeletonWrapperTest : public EngineTest {
protected:
    SkeletonWrapper* make() { return SkeletonWrapper::createWithFile(data); }

    // Must stay declared before `unit`, because members are initialised in this order and `make`
    // reads `data`. The hand stands at (10, 20) turned by 90 degrees, so its 40 by 10 box reaches
    // upwards and covers x 0 to 10, y 20 to 60. "attack" carries the hand 60 points to the right
    // within one second.
    SkeletonData* data = load(TestSkeleton()
                                  .bone("hand", {10, 20}, 90)
                                  .hitBox("touch", {0, 0, 40, 10}, "hand")
                                  .clip("walk", 0.5f)
                                  .move("attack", "hand", {60, 0}, 1),
                              "unit");
    SkeletonWrapper* unit = add(make());
};

// Tracks are independent: the second "attack" on track 0 replaces the first, while the loop on
// track 1 goes on undisturbed. "attack" lasts one second, so nothing has ended at 0.9 s. The laps
// of the 0.5 s loop are not reported as completions.
TEST_F(SkeletonWrapperTest, ACallbackHearsOneEventOfItsOwnAnimation) {
    const auto first = recorder();
    const auto second = recorder();
    const auto looping = recorder();
    unit->playAnimation("attack", false, 0, first);
    unit->playAnimation("attack", false, 0, second);
    unit->playAnimation("walk", true, 1, looping);
    run(0.9f);
    EXPECT_THAT(first->events, ElementsAre(AET_Replaced));
    EXPECT_THAT(second->events, IsEmpty());
    run(2);
    EXPECT_THAT(second->events, ElementsAre(AET_Completed));
    // After its one event the wrapper has dropped the callback, and only the test still holds it.
    EXPECT_EQ(second->referenceCount(), 1);
    EXPECT_THAT(looping->events, IsEmpty());

    // A different clip on the same track sends the loop's callback nothing. The callback stays
    // registered with "walk" and hears AET_Replaced only when "walk" itself is played again.
    unit->playAnimation("attack", false, 1);
    run(2);
    EXPECT_THAT(looping->events, IsEmpty()) << "being cut off by another animation tells it nothing";
    unit->playAnimation("walk", true, 1);
    EXPECT_THAT(looping->events, ElementsAre(AET_Replaced));
}

// A caller may wait for a one-shot to end, so an unknown clip has to report completion during the
// call itself. An unknown loop has no end to report and stays silent. In both cases "walk" keeps
// running on track 0.
TEST_F(SkeletonWrapperTest, AMissingOneShotCompletesAtOnceAndLeavesTheTrackAlone) {
    const auto once = recorder();
    const auto looping = recorder();
    unit->playAnimation("walk", true, 0);
    unit->playAnimation("fly", false, 0, once);
    unit->playAnimation("fly", true, 0, looping);

    EXPECT_THAT(once->events, ElementsAre(AET_Completed));
    EXPECT_THAT(looping->events, IsEmpty());
    EXPECT_EQ(unit->getSkeleton()->currentClip(0)->name, "walk");

    EXPECT_FALSE(SkeletonWrapper::createWithFile(nullptr));
    EXPECT_TRUE(log.has("cannot find skeleton json file"));
}

TEST_F(SkeletonWrapperTest, ACallbackMayPlayAgainOrRemoveTheWrapper) {
    const auto again = recorder();
    // The first completion replays the clip with the same callback, and the second takes the
    // wrapper out of the scene in the middle of its own update. Two runs of 0.5 s fit well into
    // the two seconds below.
    again->then = [&] {
        if (again->events.size() == 1) return unit->playAnimation("walk", false, 0, again);
        unit->removeFromParent();
    };
    unit->playAnimation("walk", false, 0, again);
    run(2);
    EXPECT_THAT(again->events, ElementsAre(AET_Completed, AET_Completed));
    EXPECT_THAT(scene().getChildren(), IsEmpty());
}

TEST_F(SkeletonWrapperTest, BonePointsAndHitBoxesFollowThePose) {
    unit->playAnimation("attack", false, 0);
    run(2);
    // After "attack" the hand rests at (70, 20), so the box covers x 60 to 70 and y 20 to 60. The
    // second point lies to its right and the third above it. The last would be inside if the box
    // had stayed at the setup pose.
    for (auto [point, inside] : {std::pair{Vec2{65, 55}, true}, {{75, 55}, false}, {{65, 65}, false}, {{5, 55}, false}})
        EXPECT_EQ(unit->testPointInBoundingBox("touch", point), inside) << point;
    EXPECT_FALSE(unit->testPointInBoundingBox("unknown", {65, 55}));

    unit->getSkeleton()->setScaleX(2);
    unit->getSkeleton()->setPosition(1, 2);
    Vec2 point;
    Vec2 direction;
    // Bone points include the skeleton's own scale and position: x = (10 + 60) * 2 + 1 = 141 and y
    // = 20 + 2 = 22. The direction is the bone's x axis, which points straight up.
    ASSERT_TRUE(unit->getBonePoint("hand", point, direction));
    EXPECT_FALSE(unit->getBonePoint("tail", point, direction));
    EXPECT_TRUE(isNear(point, {141, 22}));
    EXPECT_TRUE(isNear(direction, {0, 1}));
}

TEST_F(SkeletonWrapperTest, AChildRidesItsBoneUntilRemoved) {
    const ObjRef<SkeletonWrapper> rider = make();
    SkeletonWrapper* stray = make();
    unit->addChildSkeleton("hand", rider);
    // There is no bone "tail", so this child is given no place to follow and stays at the origin.
    unit->addChildSkeleton("tail", stray);
    unit->playAnimation("attack", false, 0);

    // Thirty frames make half a second, half of "attack", so the hand is at x = 10 + 30 = 40. The
    // rotation reads -90 because a node turns clockwise for positive angles and a bone the other
    // way.
    for (int frame = 0; frame < 30; ++frame) step();
    EXPECT_TRUE(isNear(rider->getPosition(), {40, 20}));
    EXPECT_EQ(rider->getRotation(), -90);
    EXPECT_EQ(stray->getPosition(), Vec2{});

    unit->removeChildSkeleton(rider);
    EXPECT_EQ(rider->referenceCount(), 1);
}

// Three ways for such a child to go: its clip does not exist, its clip ends, or its parent leaves
// first. A count of 1 means that only the test's ObjRef is left.
TEST_F(SkeletonWrapperTest, AOneShotChildLeavesWhenItEndsOrWithItsParent) {
    const ObjRef<SkeletonWrapper> missing = make();
    const ObjRef<SkeletonWrapper> brief = make();
    const ObjRef<SkeletonWrapper> unfinished = make();
    unit->addAutoRemoveAttachment(missing, "fly");
    unit->addAutoRemoveAttachment(brief, "walk");
    unit->addAutoRemoveAttachment(unfinished, "attack");

    step();
    EXPECT_EQ(missing->referenceCount(), 1);
    EXPECT_EQ(brief->getParent(), unit);
    run(0.6f);
    EXPECT_EQ(brief->referenceCount(), 1);
    EXPECT_EQ(unfinished->getParent(), unit);
    unit->removeFromParent();
    EXPECT_EQ(unfinished->referenceCount(), 1);
}

TEST_F(SkeletonWrapperTest, AnInstanceOutlivesTheCacheOfItsData) {
    unit->playAnimation("attack", true, 0);
    step();
    // Drops the manager's cache while the clip is running. Half a second later the hand is near x
    // = 41 and the box spans about 31 to 41, so the point at x = 35 is a hit only if the instance
    // still animates from its data.
    ResourceManager::shared()->releaseAll();
    run(0.5f);
    EXPECT_TRUE(unit->testPointInBoundingBox("touch", {35, 30}));
}

class MaskedSkeletonTest : public PixelTest {
protected:
    /// A page that is white on its left half and clear on its right. The mask is that page, trimmed off a picture of
    /// twice its height.
    SkeletonWrapper* show(TestSkeleton& skeleton) {
        std::vector<Color4> pixels;
        for (int i = 0; i < 100 * 50; ++i) pixels.push_back(withOpacity(kWhite, i % 100 < 50 ? kOpaque : 0));
        writePicture("page.png", 100, 50, pixels);
        // "white" is cut from the opaque half of the page. "window" takes the whole 100 by 50 page
        // but declares an untrimmed size of 100 by 100, so the upper half of the mask has no
        // pixels at all.
        const std::string atlas =
            "page page.png\nregion 10 10 10 10 0 0 10 10 0 white\nregion 0 0 100 50 0 0 100 100 0 window";

        SkeletonWrapper* wrapper = add(SkeletonWrapper::createWithFile(load(skeleton, "masked", atlas)));
        wrapper->setPosition(400, 300);
        // The pictures are white, so this tint makes whatever is drawn appear in pure red.
        wrapper->setColor(kRed);
        return wrapper;
    }
};

TEST_F(MaskedSkeletonTest, ShowsItsAnimationOnlyWhereTheMaskIsOpaque) {
    TestSkeleton skeleton;
    // With the wrapper at (400, 300), the water covers x 200 to 600 and y 0 to 310. The mask's
    // opaque part covers x 420 to 470 and y 290 to 340, so before the clip runs the two overlap
    // only between y 290 and 310.
    skeleton.bone("water", {0, 0}).picture("water", "white", {-200, -300, 400, 310}, "water");
    skeleton.picture("mask", "window", {20, -10, 100, 100}).slot("mask1").move("rise", "water", {0, 200}, 0.5f);
    SkeletonWrapper* wrapper = show(skeleton);
    wrapper->setSlotsToSetupPose();
    step();
    render();
    EXPECT_TRUE(shows({445, 305}, kRed));
    EXPECT_TRUE(shows({445, 315}, kBlack)) << "the mask itself is not drawn";
    EXPECT_FALSE(wrapper->testPointInBoundingBox("water", {0, 0})) << "a picture is no bounding box";

    const auto risen = recorder();
    // Raises the water by 200 to y 200 to 510, which covers the whole mask. From here on, black
    // inside that area can only come from the mask.
    wrapper->playAnimation("rise", false, 0, risen);
    run(1);
    render();
    EXPECT_THAT(risen->events, ElementsAre(AET_Completed));
    for (const Vec2 inside : {Vec2{422, 292}, {467, 337}}) EXPECT_TRUE(shows(inside, kRed));
    EXPECT_TRUE(shows({473, 315}, kBlack)) << "where the mask is clear";
    EXPECT_TRUE(shows({445, 343}, kBlack)) << "where the mask was trimmed";
    for (const Vec2 outside : {Vec2{417, 315}, {445, 287}, {560, 450}}) EXPECT_TRUE(shows(outside, kBlack));
}

TEST_F(MaskedSkeletonTest, IsDrawnWholeWhenTheMaskPictureIsMissing) {
    // The skeleton has the slot "mask1" but no "mask" picture, so there is nothing to clip with
    // and the water must show unclipped.
    show(TestSkeleton().picture("water", "white", {0, 0, 50, 50}).slot("mask1"));
    step();
    render();
    EXPECT_TRUE(shows({425, 325}, kRed));
}

class AvatarSkeletonTest : public EngineTest {
protected:
    // The clip names differ from the names of the kinds, so a clip is found only through this
    // table. Cheer is left without a clip.
    AvatarSkeletonTest() {
        config->file = "avatar.json";
        config->scale = 0.5f;
        config->animates[indexOf(AnimType::Walk)] = "stroll";
        config->animates[indexOf(AnimType::EyeNormal)] = "blink";
        config->animates[indexOf(AnimType::Attack)] = "bite";
    }

    AvatarSkeleton* make() { return add(AvatarSkeleton::createAvatar(ResourceManager::shared(), config)); }

    ObjRef<NpcAvatarConfig> config = NpcAvatarConfig::create();
};

TEST_F(AvatarSkeletonTest, PlaysKindsWithTheirLoopsAndTracks) {
    load(TestSkeleton().move("stroll", "root", {8, 0}, 1).move("bite", "root", {8, 0}, 1).clip("blink", 1), "avatar");
    AvatarSkeleton* avatar = make();
    SkeletonNode* body = avatar->getSkeleton()->getSkeleton();
    EXPECT_EQ(avatar->getSkeleton()->getScale(), 0.5f);

    avatar->playAnimition(AnimType::EyeNormal);
    avatar->playAnimition(AnimType::Cheer);
    // The avatar walks from its creation. After 1.25 s of a one-second lap over 8 points the root
    // is at 0.25 * 8 = 2. The blink has a track of its own and Cheer has no clip, so neither
    // interrupts the walk.
    body->update(1.25f);
    EXPECT_EQ(body->pose().bones()[0].world.position.x, 2) << "still walking, on its second lap";

    avatar->playAnimition(AnimType::Attack);
    body->update(1.25f);
    // A one-shot holds its last pose, so the root rests at 8, where a loop would be back at 2.
    EXPECT_EQ(body->pose().bones()[0].world.position.x, 8);
    EXPECT_EQ(body->currentClip(0)->name, "blink");
    EXPECT_EQ(body->currentClip(1)->name, "bite");
}

TEST_F(AvatarSkeletonTest, DrawsItsSkinFirstAndThenEachAttachment) {
    TestSkeleton skeleton;
    skeleton.slot("hat");
    for (const int skin : {0, 1}) {
        for (const int hat : {0, 1, 2}) {
            // Both skins use the same attachment names, so the vertices hold the pair of indices
            // that tells which skin and which hat were picked.
            skeleton.document()["skins"]["skin" + std::to_string(skin)]["hat"]["hat" + std::to_string(hat)] =
                Jbin::object({{"type", "boundingbox"}, {"vertices", Jbin::array({skin, hat})}});
        }
    }
    load(skeleton, "avatar");
    config->skins = {"skin0", "skin1"};
    // The first entry offers nothing to choose from and must not consume a random number, or the
    // hat below would be picked with the third number instead of the second.
    config->randomAttachments = {{"hat", {}}, {"hat", {"hat0", "hat1", "hat2"}}};

    for (int seed = 0; seed < 8; ++seed) {
        srand48(seed);
        const long skin = lrand48() % 2;
        const long hat = lrand48() % 3;
        // Seeding again replays the two numbers just read. The avatar has to draw in the same
        // order, skin before hat.
        srand48(seed);
        const Attachment* worn = make()->getSkeleton()->getSkeleton()->pose().slots()[0].attachment;
        ASSERT_TRUE(worn);
        EXPECT_THAT(std::get<BoundingBoxAttachment>(*worn).vertices, ElementsAre(skin, hat));
    }
}

// With no "avatar.json" written, the avatar is created without a skeleton, and each call below
// must cope with that.
TEST_F(AvatarSkeletonTest, WithoutDataItsOperationsDoNothing) {
    AvatarSkeleton* avatar = make();
    EXPECT_TRUE(log.has("cannot find json file: avatar.json"));
    EXPECT_FALSE(avatar->getSkeleton());
    avatar->playAnimition(AnimType::Attack);
    avatar->stopAnimition();
    avatar->setAnimationSpeed(0);
    avatar->show(false);
    step();
}

}  // namespace
}  // namespace lanehold
