/*
 * Drives skeletons through clips, skins, events and atlases, then compares poses, reported events
 * or rendered pixels. Helpers fill a SkeletonData by hand with bones, slots and clips. A
 * SkeletonNode made from it takes an animation on a numbered track, moves on with `update` and
 * shows the result through `pose`. Event tests collect names in one list that is emptied at each
 * check. The pixel tests add a small painted page with an atlas and draw its regions on posed
 * bones.
 */
#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These are positions in the `bones` list, so a rig that uses them has to list the root first and
// the arm second.
constexpr int kRoot = 0;
constexpr int kArm = 1;

/// A root with an arm at (10, 0), turned by 30 and twice as long.
SkeletonData* armRig() {
    SkeletonData* data = SkeletonData::create();
    data->bones = {{"root", kNoIndex, 0, {}}, {"arm", kRoot, 0, {{10, 0}, 30, {2, 1}}}};
    return data;
}

// The reference points into `data->clips`. The tests finish filling one clip before they add the
// next, so none of them relies on it staying valid while the list grows.
SkeletonClip& addClip(SkeletonData* data, const std::string& name, float duration) {
    SkeletonClip& clip = data->clips.emplace_back();
    clip.name = name;
    clip.duration = duration;
    return clip;
}

void addEvent(SkeletonClip& clip, float time, const std::string& name) {
    clip.events.push_back({time, {name, 0, 0, ""}});
}

// Returns an index and no reference, so the result still holds after further slots are added.
// Clips and skins refer to slots by this number too.
int addSlot(SkeletonData* data, const std::string& name, int bone = kRoot) {
    SlotData& slot = data->slots.emplace_back();
    slot.name = name;
    slot.bone = bone;
    return static_cast<int>(data->slots.size()) - 1;
}

// Reads the placement relative to the parent bone, so the results show the setup pose and the keys
// without the root's influence.
Placement armOf(SkeletonNode* node) {
    return node->pose().bones()[kArm].local;
}

class SkeletonTest : public EngineTest {
protected:
    /// An instance whose events are written down in `heard`.
    SkeletonNode* overheard(SkeletonData* data) {
        SkeletonNode* node = add(SkeletonNode::createWithData(data));
        node->setListener([this](const TrackEvent& event) {
            // A keyed event has a name of its own. For the others the type's value picks the
            // prefix, so this order has to match that of TrackEventType.
            const char* const kinds[] = {"start ", "end ", "complete "};
            heard.push_back(event.event ? event.event->name : kinds[static_cast<int>(event.type)] + event.clip->name);
        });
        return node;
    }

    // Leaves the list empty, so the next check sees just the events reported since this one.
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, BonesInheritRotationAndScaleUnlessToldNotTo) {
    SkeletonData* data = SkeletonData::create();
    // The parent scales this position to (20, 3), turns it by 90 to (-3, 20) and moves it to (97,
    // 70). All three children land there, since the two flags affect a bone's own scale and
    // rotation but not its position.
    const Placement local{{10, 1}, 15, {2, 2}};
    data->bones = {{"root", kNoIndex, 0, {{100, 50}, 90, {2, 3}}},
                   {"heir", kRoot, 0, local},
                   {"ownScale", kRoot, 0, local, false, true},
                   {"ownRotation", kRoot, 0, local, true, false}};
    const Skeleton& pose = SkeletonNode::createWithData(data)->pose();

    for (auto [name, rotation, scale] : {std::tuple{"heir", 105.0f, Vec2{4, 6}},
                                         {"ownScale", 105.0f, Vec2{2, 2}},
                                         {"ownRotation", 15.0f, Vec2{4, 6}}}) {
        const Placement& world = pose.findBone(name)->world;
        EXPECT_TRUE(isNear(world.position, {97, 70})) << name;
        EXPECT_EQ(world.rotation, rotation) << name;
        EXPECT_EQ(world.scale, scale) << name;
    }
}

TEST_F(SkeletonTest, KeysAreRelativeToTheSetupPoseAndTurnTheShortWay) {
    SkeletonData* data = armRig();
    const int slot = addSlot(data, "hand");
    data->slots[slot].color = {10, 10, 10, 10};
    SkeletonClip& clip = addClip(data, "swing", 1);
    // From 170 to -170 the short way is 20 degrees forward, so halfway is 180, and the setup's 30
    // makes it 210. Going the long way would pass through 0 and give 30.
    clip.rotations = {{kArm, {{0, 170}, {1, -170}}}};
    clip.translations = {{kArm, {{0, {0, 0}}, {1, {8, 4}}}}};
    clip.scales = {{kArm, {{0, {1, 1}}, {1, {3, 2}}}}};
    clip.colors = {{slot, {{0, {0, 100, 200, 255}}, {1, {100, 100, 0, 55}}}}};

    SkeletonNode* node = SkeletonNode::createWithData(data);
    node->setAnimation(0, "swing", false);
    EXPECT_EQ(armOf(node).rotation, 200) << "a query before the first step sees the first keys";

    node->update(0.5f);
    EXPECT_EQ(armOf(node).rotation, 210);
    // Halfway the translation is (4, 2), added to the setup's (10, 0). The scale is (2, 1.5),
    // multiplied by the setup's (2, 1).
    EXPECT_EQ(armOf(node).position, (Vec2{14, 2}));
    EXPECT_EQ(armOf(node).scale, (Vec2{4, 1.5f}));
    // Colour keys replace the setup colour: the result is the plain midpoint of the two keys, with
    // no trace of the 10s.
    EXPECT_EQ(node->pose().slots()[slot].color, (Color4{50, 100, 100, 155}));
    EXPECT_EQ(armOf(SkeletonNode::createWithData(data)).rotation, 30) << "instances share no pose";
}

TEST(Curve, IsLinearSteppedOrBezier) {
    EXPECT_EQ(Curve().at(0.25f), 0.25f);
    // A stepped curve stays at the earlier key until the next one is reached, so even 0.99 of the
    // way yields 0.
    EXPECT_EQ(Curve::stepped().at(0.99f), 0);
    // With x at thirds, time runs evenly and y is 3t^2 - 2t^3.
    const Curve ease = Curve::bezier({1.0f / 3, 0}, {2.0f / 3, 1});
    // The middle values follow from the formula: at 0.25 it is 0.1875 - 0.03125, about 0.156. The
    // tolerance leaves room for a curve that is approximated.
    for (auto [time, way] : {std::pair{0.0f, 0.0f}, {0.25f, 0.156f}, {0.5f, 0.5f}, {0.9f, 0.972f}, {1.0f, 1.0f}})
        EXPECT_NEAR(ease.at(time), way, 0.004f) << time;
    // Here x is t^3 and y is t.
    EXPECT_NEAR(Curve::bezier({0, 1.0f / 3}, {0, 2.0f / 3}).at(0.125f), 0.5f, 0.004f);
}

TEST_F(SkeletonTest, AHigherTrackWinsWhatItKeysAndNothingResetsThePose) {
    SkeletonData* data = armRig();
    SkeletonClip& walk = addClip(data, "walk", 1);
    walk.rotations = {{kArm, {{0, 10}}}};
    walk.translations = {{kArm, {{0, {0, 0}}, {1, {0, 8}}}}};
    addClip(data, "point", 0.25f).rotations = {{kArm, {{0, 0}, {0.25f, 60}}}};
    addClip(data, "idle", 1);

    SkeletonNode* node = SkeletonNode::createWithData(data);
    // The higher track is set first, which shows that the track number decides and not the order
    // of the calls.
    node->setAnimation(5, "point", false);
    node->setAnimation(1, "walk", true);
    node->update(0.5f);
    node->update(0.75f);
    // `point` ended at 0.25 with 60, on top of the setup's 30. It has no translation keys, so the
    // position still comes from `walk`, which is at 1.25 - 1 = 0.25 of its second lap: a quarter
    // of 8.
    EXPECT_EQ(armOf(node).rotation, 90) << "the finished one-shot holds its last pose";
    EXPECT_EQ(armOf(node).position.y, 2) << "the loop came round";

    // An unknown clip and a negative track are refused without disturbing what plays: `walk` moves
    // on from 0.25 to 0.5 below.
    EXPECT_FALSE(node->setAnimation(1, "fly", true));
    EXPECT_FALSE(node->setAnimation(-1, "idle", true));
    node->clearTrack(5);
    node->update(0.25f);
    // With the upper track gone, the rotation keyed by `walk` shows again: 30 + 10.
    EXPECT_EQ(armOf(node).rotation, 40);
    EXPECT_EQ(armOf(node).position.y, 4);

    node->setTimeScale(0);
    node->update(0.25f);
    EXPECT_EQ(armOf(node).position.y, 4);
    node->setTimeScale(0.5f);
    node->update(0.25f);
    // At half speed the step counts as 0.125, so the lap stands at 0.625, and 0.625 of 8 is 5.
    EXPECT_EQ(armOf(node).position.y, 5);

    node->setAnimation(1, "idle", true);
    node->update(0.25f);
    // `idle` has no keys, so the arm stays where `walk` left it and does not return to the setup
    // pose.
    EXPECT_EQ(armOf(node).position.y, 5);
    node->setAnimation(1, "walk", true);
    EXPECT_EQ(armOf(node).position.y, 0) << "setting an animation restarts it";
}

TEST_F(SkeletonTest, EveryEventIsReportedOncePerLap) {
    SkeletonData* data = armRig();
    SkeletonClip& clip = addClip(data, "hit", 1);
    addEvent(clip, 0, "first");
    addEvent(clip, 0.5f, "middle");
    addEvent(clip, 1, "last");
    addClip(data, "pose", 0);
    SkeletonNode* node = overheard(data);

    node->setAnimation(0, "hit", false);
    node->update(0.25f);
    EXPECT_THAT(take(), ElementsAre("start hit", "first"));
    // A step far past the end reports what is left once. The second step adds nothing, and the
    // finished clip remains the track's current one.
    node->update(5);
    node->update(5);
    EXPECT_THAT(take(), ElementsAre("middle", "last", "complete hit"));
    EXPECT_EQ(node->currentClip(0), data->findClip("hit"));

    node->setAnimation(0, "hit", true);
    node->update(0.5f);
    // Replacing a clip reports its end even though it had completed. The event at 0.5 falls
    // exactly on the new time and counts as reached.
    EXPECT_THAT(take(), ElementsAre("end hit", "start hit", "first", "middle"));
    node->update(0.25f);
    EXPECT_THAT(take(), IsEmpty());
    node->update(0.5f);
    // The step runs from 0.75 to 1.25, so it closes one lap and opens the next: the event at the
    // clip's end comes before the completion, the one at its start after it.
    EXPECT_THAT(take(), ElementsAre("last", "complete hit", "first"));

    node->setAnimation(0, "pose", false);
    node->update(0.1f);
    node->update(0.1f);
    // A clip of length zero completes at once and does not complete again on the second step.
    EXPECT_THAT(take(), ElementsAre("end hit", "start pose", "complete pose"));

    // The pool has to give up its references first; otherwise the removal below would not destroy
    // the node at that point.
    drainAutoreleasePool();
    node->removeFromParent();
    EXPECT_THAT(take(), IsEmpty()) << "a destructor tells nobody";
}

TEST_F(SkeletonTest, AListenerMayStartAnimationsAndRemoveTheNode) {
    SkeletonData* data = armRig();
    SkeletonClip& first = addClip(data, "first", 0.5f);
    addEvent(first, 0.1f, "switch");
    addEvent(first, 0.2f, "never");
    addEvent(addClip(data, "second", 0.5f), 0, "begun");

    SkeletonNode* node = add(SkeletonNode::createWithData(data));
    node->setAnimation(0, "first", false);
    node->setListener([&](const TrackEvent& event) {
        if (event.type == TrackEventType::Complete) node->removeFromParent();
        // Start, end and complete carry no keyed event, so this return guards the uses of the name
        // below.
        if (!event.event) return;
        heard.push_back(event.event->name);
        if (event.event->name != "switch") return;
        node->setAnimation(0, "second", false);
        node->setAnimation(9, "second", false);
    });
    // After this the pool no longer keeps the node alive, so the listener's removal can destroy it
    // in the middle of an update.
    drainAutoreleasePool();

    node->update(1);
    // The step covers the whole clip, but the listener replaces it at 0.1, so the event at 0.2 is
    // dropped. The clips started inside the callback report nothing until the next update.
    EXPECT_THAT(take(), ElementsAre("switch"));
    node->update(1);
    // One entry comes from track 0 and one from track 9. The node may be gone by now, so the test
    // looks at the scene alone.
    EXPECT_THAT(take(), ElementsAre("begun", "begun"));
    EXPECT_THAT(scene().getChildren(), IsEmpty());
}

TEST_F(SkeletonTest, ASkinSuppliesAttachmentsAndTheDefaultSkinTheRest) {
    SkeletonData* data = armRig();
    const int hand = addSlot(data, "hand");
    const int club = data->slots[hand].attachment = data->attachmentId(hand, "club");
    const int torch = data->attachmentId(hand, "torch");
    // The single number serves as a mark that tells which skin's attachment is shown.
    const auto marked = [](float mark) { return BoundingBoxAttachment{{mark}}; };
    data->skins = {{"default", {{club, marked(1)}, {torch, marked(2)}}}, {"gold", {{club, marked(3)}}}};
    addClip(data, "drop", 1).attachments = {{hand, {{0.5f, kNoIndex}}}};

    SkeletonNode* node = SkeletonNode::createWithData(data);
    Skeleton& skeleton = node->skeleton();
    const auto shown = [&] {
        // std::get_if gives null for a null pointer as well as for another kind of attachment, so
        // an empty slot reads as 0.
        const auto* box = std::get_if<BoundingBoxAttachment>(node->pose().slots()[hand].attachment);
        return box ? box->vertices[0] : 0;
    };

    EXPECT_EQ(shown(), 1);
    skeleton.setSkin("gold");
    EXPECT_EQ(shown(), 3);
    // An unknown skin, attachment or slot changes nothing: the club of `gold`, marked 3, stays.
    skeleton.setSkin("unknown");
    skeleton.setAttachment("hand", "unknown");
    skeleton.setAttachment("unknown", "torch");
    EXPECT_EQ(shown(), 3);
    skeleton.setAttachment("hand", "torch");
    // `gold` has no torch, so the one from `default` is taken while `gold` remains set.
    EXPECT_EQ(shown(), 2);

    node->setAnimation(0, "drop", false);
    node->update(0.25f);
    EXPECT_EQ(shown(), 2) << "before the first key";
    node->update(0.25f);
    EXPECT_EQ(shown(), 0);
    skeleton.setSlotsToSetupPose();
    // The slot returns to its setup attachment, the club, but the skin is kept: 3 is the club of
    // `gold`, not the 1 of `default`.
    EXPECT_EQ(shown(), 3);
}

TEST_F(SkeletonTest, AnAtlasNamesRegionsOfSharedPages) {
    writePicture("art/page@2x.png", 128, 64);
    // After the place on the page come the offset, the full size, the turned flag and a name that
    // runs to the end of the line, spaces included. The comment, the blank line and the carriage
    // returns are ignored.
    writeFile("art/units/a.atlas", "# an archer\r\n\npage ../page.png\r\nregion 2 4.5 10 20 1 6 16 30 1 left arm\r\n");
    writeFile("art/b.atlas", "page page.png\nregion 0 0 1 1 0 0 1 1 0 dot");

    const Atlas* atlas = Atlas::createWithFile("art/units/a.atlas");
    ASSERT_TRUE(atlas);
    EXPECT_FALSE(atlas->findRegion("left"));
    const SpriteFrame* arm = atlas->findRegion("left arm");
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->shape().rect, (Rect{2, 4.5f, 10, 20}));
    EXPECT_EQ(arm->shape().drawnRect(), (Rect{1, 6, 10, 20}));
    EXPECT_TRUE(arm->shape().rotated);
    // `../page.png` seen from art/units and `page.png` seen from art lead to the same picture, and
    // both atlases share its one texture.
    EXPECT_EQ(arm->texture(), Atlas::createWithFile("art/b.atlas")->findRegion("dot")->texture());
}

TEST_F(SkeletonTest, AFaultyAtlasIsRefusedByName) {
    writePicture("page.png", 8, 8);
    EXPECT_FALSE(Atlas::createWithFile("absent.atlas"));
    EXPECT_TRUE(log.has("absent.atlas"));

    // The cases cover a missing picture, a missing page name, a region before any page, an unknown
    // word, a missing region name, a number with trailing letters, NaN, a full width of zero and a
    // turned flag other than 0 or 1.
    for (const char* text : {"page absent.png", "page", "region 0 0 1 1 0 0 1 1 0 pageless", "page page.png\nsheet",
                             "page page.png\nregion 0 0 1 1 0 0 1 1 0", "page page.png\nregion 0 0 1x 1 0 0 1 1 0 a",
                             "page page.png\nregion 0 0 nan 1 0 0 1 1 0 a", "page page.png\nregion 0 0 1 1 0 0 0 1 0 a",
                             "page page.png\nregion 0 0 1 1 0 0 1 1 2 a"}) {
        log.clear();
        writeFile("bad.atlas", text);
        EXPECT_FALSE(Atlas::createWithFile("bad.atlas")) << text;
        EXPECT_TRUE(log.has("bad.atlas")) << text;
    }
}

constexpr Color3 kBlue{0, 0, 255};

/// A page of 40 x 40: red at the top-left, green at the top-right, blue at the bottom-left, white at the bottom-right.
class SkeletonPixelTest : public PixelTest {
protected:
    // `data` already exists here because members are built before the constructor body. The empty
    // default skin is needed by addPicture, which adds to skins[0].
    SkeletonPixelTest() {
        const Color3 quarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
        std::vector<Color4> pixels;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) pixels.push_back(withOpacity(quarters[y / 20][x / 20], kOpaque));
        }
        writePicture("page.png", 40, 40, pixels);
        writeFile("a.atlas",
                  "page page.png\n"
                  "region 0 0 40 20 0 0 40 20 0 redGreen\n"
                  "region 0 0 40 20 0 0 40 20 1 redBlue\n"
                  "region 2 2 10 10 0 10 20 20 0 redCorner\n"
                  "region 2 2 10 10 0 0 10 10 0 red\n"
                  "region 22 22 10 10 0 0 10 10 0 white\n");
        atlas = Atlas::createWithFile("a.atlas");
        data->bones = {{"root", kNoIndex, 0, {}}, {"arm", kRoot, 0, {{100, 0}}}};
        data->skins = {{"default", {}}};
    }

    int addPicture(const std::string& region, Rect box, int bone = kRoot) {
        const int slot = addSlot(data, region, bone);
        const int id = data->slots[slot].attachment = data->attachmentId(slot, region);
        // The id belongs to the slot and the name together, so two slots that both show `white`
        // get entries of their own with different boxes.
        data->skins[0].attachments.emplace(id, RegionAttachment(atlas->findRegion(region), {box.center()}, box.size()));
        return slot;
    }

    SkeletonNode* show(Vec2 position) {
        SkeletonNode* node = add(SkeletonNode::createWithData(data));
        node->setPosition(position);
        return node;
    }

    ObjRef<Atlas> atlas;
    ObjRef<SkeletonData> data = SkeletonData::create();
};

TEST_F(SkeletonPixelTest, PicturesFollowTheirPosedBones) {
    addPicture("redGreen", {0, -20, 80, 40}, kArm);
    addPicture("redBlue", {-80, 0, 80, 40});
    addPicture("redCorner", {0, -100, 80, 80});
    addClip(data, "raise", 0.5f).rotations = {{kArm, {{0, 0}, {0.5f, 90}}}};
    show({200, 300})->setAnimation(0, "raise", false);
    show({700, 300})->setScaleX(-1);
    // Longer than the clip's 0.5, so the arm is drawn in its held last pose at 90 degrees.
    run(1);
    render();

    // The arm's bone lies at (300, 300). Turned by 90, its picture covers x 280 to 320 and y 300
    // to 380, with red in the lower half; unturned it would cover (360, 300).
    EXPECT_TRUE(shows({300, 320}, kRed)) << "the arm has turned counter-clockwise";
    EXPECT_TRUE(shows({300, 360}, kGreen));
    EXPECT_TRUE(shows({360, 300}, kBlack));
    EXPECT_TRUE(shows({140, 320}, kRed)) << "a region stored on its side stands upright";
    EXPECT_TRUE(shows({180, 320}, kBlue));
    // The full 20 x 20 is drawn as 80 x 80 from (200, 200). The kept part starts 10 above the
    // bottom, so it fills x 200 to 240 and y 240 to 280.
    EXPECT_TRUE(shows({220, 260}, kRed)) << "a trimmed region keeps its place in the original";
    EXPECT_TRUE(shows({260, 260}, kBlack));
    EXPECT_TRUE(shows({220, 220}, kBlack));
    EXPECT_TRUE(shows({580, 300}, kRed)) << "the mirrored instance is still in the setup pose";
    EXPECT_TRUE(shows({540, 300}, kGreen));
    // Both instances and all their regions use one page, so they go out in a single draw call.
    EXPECT_EQ(renderer().drawCalls(), 1);
}

TEST_F(SkeletonPixelTest, SlotsDrawInOrderWithTheirColourAndBlend) {
    addPicture("red", {0, 0, 100, 100});
    const int tinted = addPicture("white", {50, 0, 100, 100});
    data->slots[tinted].color = {0, 255, 255, 255};
    const int glow = addPicture("white", {0, 80, 40, 40});
    data->slots[glow].color = {0, 0, 255, 255};
    data->slots[glow].additive = true;
    // The list gives slot numbers from back to front: the tinted slot goes behind the red one and
    // the glow stays last.
    addClip(data, "swap", 0).drawOrders = {{0, {1, 0, 2}}};

    show({100, 100});
    show({400, 100})->setAnimation(0, "swap", false);
    SkeletonNode* faded = show({700, 100});
    faded->setColor(kYellow);
    faded->setOpacity(128);
    render();

    // At 75 of the width both pictures overlap, and the later slot covers the red. In the swapped
    // instance the same spot is red.
    EXPECT_TRUE(shows({175, 150}, {0, 255, 255}));
    // The glow is added to the red beneath it: (255, 0, 0) plus (0, 0, 255).
    EXPECT_TRUE(shows({120, 190}, {255, 0, 255}));
    EXPECT_TRUE(shows({475, 150}, kRed));
    // The slot's (0, 255, 255) times the node's yellow leaves green, and the opacity of 128 halves
    // it over black.
    EXPECT_TRUE(shows({825, 150}, {0, 128, 0}));
}

}  // namespace
}  // namespace lanehold
