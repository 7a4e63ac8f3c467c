/*
 * Tests the path from binary JSON to a playable skeleton. parse() turns bytes into nodes that live
 * in a shared pool, SkeletonJson builds the skeleton data from those nodes, and Skeleton or
 * SkeletonNode then poses it. The tests start from one sample document and add to it, cut it
 * short, corrupt it or plant a fault, then check the result and the reader's error text. Faults in
 * the setup pose refuse the whole file, while faults in an animation cost that animation alone.
 * The pool has to be cleared between documents, which makes nodes of earlier parses invalid.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/MemeryPool.h"
#include "game/core/SkeletonJson.h"
#include "support/EngineTest.h"
#include "support/TestSkeleton.h"

namespace lanehold {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// From a buffer of exactly the file's size, so that the sanitizer sees any read past its end.
const JsonBinNode* parse(const std::string& bytes) {
    const std::vector<char> exact(bytes.begin(), bytes.end());
    // The buffer dies when this returns, while callers go on reading names and strings. The tree
    // must therefore hold copies and not point into the input.
    return Json_create(exact.data(), exact.size());
}

TEST(JsonBin, ReadsEveryKindOfNode) {
    const JsonBinNode* root = parse(
        "JBINo\4\0\0\0"
        "\1\0\0\0ai\3\0\0\0"
        "\1\0\0\0bs\2\0\0\0hi"
        "\1\0\0\0cf\xcd\xcc\x2c\xc0"
        "\1\0\0\0da\3\0\0\0N?i\xff\xff\xff\xff"s);

    ASSERT_EQ(root->size, 4);
    EXPECT_STREQ(root->child->name, "a");
    EXPECT_STREQ(root->child->next->valueString, "hi");
    EXPECT_EQ(Json_getFloat(root, "a", 0), 3);
    // Names are matched by case, so A is absent and gives the default.
    EXPECT_EQ(Json_getInt(root, "A", 7), 7);
    // A default stands in for an absent name, not for a wrong type: the string b reads as 0, and
    // the number a has a null string.
    EXPECT_EQ(Json_getInt(root, "b", 7), 0);
    EXPECT_EQ(Json_getString(root, "a", "fallback"), nullptr);
    EXPECT_EQ(Json_getFloat(root, "c", 0), -2.7f);
    // A fraction is cut toward zero, so -2.7 reads as -2.
    EXPECT_EQ(Json_getInt(root, "c", 0), -2);

    const JsonBinNode* list = Json_getItem(root, "d");
    ASSERT_EQ(list->size, 3);
    EXPECT_EQ(list->children[1]->type, 'N') << "an unknown type takes one byte";
    // The entry after the unknown one still reads correctly, which shows that the reader stayed in
    // step.
    EXPECT_EQ(list->children[2]->valueInt, -1);
    EXPECT_EQ(list->children[2]->name, nullptr);
    EXPECT_EQ(list->children[2]->next, nullptr);
}

TEST(JsonBin, HostileBytesGiveANullRoot) {
    std::string bottomless = "JBIN";
    // Nests 100,000 lists inside each other, enough to exhaust the stack of a reader that recurses
    // without a limit.
    for (int i = 0; i < 100'000; ++i) bottomless += "a\1\0\0\0"s;

    for (const std::string& bytes : {""s, "JSONi\1\0\0\0"s, "JBINa\xff\xff\xff\x7fN"s, "JBINa\xff\xff\xff\xffN"s,
                                     "JBINs\xfe\xff\xff\xffxy"s, "JBINf\0\0\xc0\x7f"s, bottomless + "N"}) {
        // Even for refused input the root is a real node that can be read without a null check: it
        // has type N and no children.
        const JsonBinNode* root = parse(bytes);
        EXPECT_EQ(root->type, 'N');
        EXPECT_TRUE(root->children.empty());
    }
}

TEST(JsonBin, ThePoolGrowsUnderATreeAndIsUsedAgain) {
    Jbin numbers;
    // Enough nodes to make the pool grow while the tree is being built. The links set before that
    // must still lead to the right nodes, which the walk from the root checks.
    for (int i = 0; i < 40'000; ++i) numbers.add(i);
    // Clearing first makes the root the pool's first node, which the check on reuse further down
    // relies on.
    memeryPool.clear();
    const JsonBinNode* root = parse(numbers.bytes());
    EXPECT_EQ(root->child->next->valueInt, 1);
    EXPECT_EQ(root->children.back()->valueInt, 39'999);

    memeryPool.clear();
    // After a clear the pool hands out the same memory again, reset to empty. A pointer kept from
    // before now shows the new node.
    EXPECT_EQ(memeryPool.getNew(), root);
    EXPECT_EQ(root->size, 0);
    EXPECT_EQ(root->child, nullptr);
}

class SkeletonFileTest : public EngineTest {
protected:
    // The atlas has one region called skin that fills the 8 by 8 page. The reader finds pictures
    // by region name, so a picture under another name is not found.
    SkeletonFileTest() {
        writePicture("page.png", 8, 8);
        writeFile("a.atlas", "page page.png\nregion 0 0 8 8 0 0 8 8 0 skin");
        reader = SkeletonJson_create(Atlas::createWithFile("a.atlas"));

        // The sample has a bone with a picture and a hit box, two bare slots, and the clips wave
        // and rest. The slots a, b, c and d have the indices 0 to 3, which the draw order tests
        // count on.
        sample.bone("arm", {10, 20}, 30).picture("a", "skin", {0, 0, 4, 2}, "arm").hitBox("b", {0, 0, 1, 2});
        sample.slot("c").slot("d").move("wave", "arm", {4, 0}, 0.5f).event("wave", 0.75f, "step").clip("rest", 1);
    }

    SkeletonData* read(const std::string& bytes) {
        // Each read starts with an empty pool, so nodes from an earlier parse must not be used
        // after this.
        memeryPool.clear();
        return SkeletonJson_readSkeletonDataRoot(reader.get(), parse(bytes));
    }

    std::unique_ptr<SkeletonJson> reader;
    TestSkeleton sample;
};

TEST_F(SkeletonFileTest, ReadsTheSetupPoseAtTheReadersScale) {
    Jbin& document = sample.document();
    document["bones"].add(Jbin::object({{"name", "eye"}, {"scaleY", 3}, {"inheritRotation", 0}, {"length", 5}}));
    document["slots"].add(Jbin::object({{"name", "glow"}, {"bone", "eye"}, {"color", "ff80zz0A"}, {"additive", 1}}));
    document["skins"]["lv2"]["glow"]["skin"] = Jbin::object({{"type", "regionsequence"}});
    document["skins"]["lv2"]["glow"]["notInTheAtlas"] = Jbin::object();
    document["skins"]["lv2"]["noSuchSlot"]["skin"] = Jbin::object();
    // The scale applies to positions, lengths and vertices, not to angles or to a bone's own
    // scale: (10, 20) becomes (20, 40) and the length 5 becomes 10, but the rotation stays 30.
    reader->scale = 2;

    SkeletonData* data = read(document.bytes());
    ASSERT_TRUE(data);
    EXPECT_EQ(reader->error, "");
    EXPECT_EQ(data->bones[1].placement.position, (Vec2{20, 40}));
    EXPECT_EQ(data->bones[1].placement.rotation, 30);
    const BoneData& eye = data->bones[2];
    EXPECT_EQ(eye.placement.scale, (Vec2{1, 3}));
    EXPECT_EQ(eye.length, 10);
    EXPECT_TRUE(eye.inheritScale && !eye.inheritRotation);
    // Digits are read in pairs and in either case: 80 is 128 and 0A is 10. The pair zz is no
    // number and counts as 0.
    EXPECT_EQ(data->slots[4].color, (Color4{255, 128, 0, 10}));
    EXPECT_TRUE(data->slots[4].additive);

    Skeleton skeleton(data);
    EXPECT_EQ(std::get<RegionAttachment>(*skeleton.slots()[0].attachment).corners()[2], (Vec2{8, 4}));
    EXPECT_THAT(std::get<BoundingBoxAttachment>(*skeleton.slots()[1].attachment).vertices,
                ElementsAre(0, 0, 2, 0, 2, 4, 0, 4));
    EXPECT_FALSE(skeleton.slots()[2].attachment);
    skeleton.setSkin("lv2");
    // Without a size of its own the picture is taken as 32 by 32 around its centre, so the corner
    // is at 16, doubled by the scale.
    EXPECT_EQ(std::get<RegionAttachment>(*skeleton.findAttachment("glow", "skin")).corners()[2], (Vec2{32, 32}));
    // An entry for an unknown slot and one without a region in the atlas are left out, and the
    // error stays empty all the same.
    EXPECT_EQ(data->findSkin("lv2")->attachments.size(), 1u);
}

TEST_F(SkeletonFileTest, ReadsEveryKindOfTimeline) {
    Jbin& document = sample.document();
    // These are the event's defaults. The key at time 2 replaces the string but keeps the 4, while
    // the sample's own key keeps both.
    document["events"]["step"] = Jbin::object({{"int", 4}, {"string", "left"}});
    Jbin& wave = document["animations"]["wave"];
    wave["events"].add(Jbin::object({{"time", 2}, {"name", "step"}, {"string", "right"}}));
    // A stepped key holds its value until the next one, so at 0.25 the angle is still 5, and 30 +
    // 5 = 35.
    wave["bones"]["arm"]["rotate"] = Jbin::array(
        {Jbin::object({{"time", 0}, {"angle", 5}, {"curve", "stepped"}}), Jbin::object({{"time", 1}, {"angle", 50}})});
    // The control points make time the cube of the curve's parameter and the value the parameter
    // itself. At 0.25 of 2 seconds the time is 1/8, the parameter 1/2, and the scale halfway from
    // 1 to 3.
    wave["bones"]["arm"]["scale"] =
        Jbin::array({Jbin::object({{"x", 1}, {"y", 1}, {"curve", Jbin::array({0, 1 / 3.0, 0, 2 / 3.0})}}),
                     Jbin::object({{"time", 2}, {"x", 3}, {"y", 1}})});
    wave["slots"]["a"]["attachment"].add(Jbin::object({{"time", 0.25}, {"name", nullptr}}));
    wave["slots"]["a"]["color"].add(Jbin::object({{"color", "01020304"}}));
    // Slot a moves from 0 to 2 and d from 3 to 0. The unmoved b and c fill the free places 1 and 3
    // in order, which gives 3, 1, 0, 2. A key without offsets brings the setup order back.
    const Jbin moves =
        Jbin::array({Jbin::object({{"slot", "a"}, {"offset", 2}}), Jbin::object({{"slot", "d"}, {"offset", -3}})});
    wave["draworder"] = Jbin::array({Jbin::object({{"time", 0}, {"offsets", moves}}), Jbin::object({{"time", 1}})});

    SkeletonData* data = read(document.bytes());
    ASSERT_TRUE(data && data->findClip("wave")) << reader->error;
    const SkeletonClip& clip = *data->findClip("wave");
    // The duration follows from the last key of any kind, here the event at 2 seconds.
    EXPECT_EQ(clip.duration, 2);
    EXPECT_EQ(clip.events[0].value.stringValue, "left");
    EXPECT_EQ(clip.events[1].value.stringValue, "right");
    EXPECT_EQ(clip.events[1].value.intValue, 4);

    Skeleton skeleton(data);
    clip.apply(skeleton, 0.25f);
    const Placement& arm = skeleton.bones()[1].local;
    // The sample moves the arm by 4 over 0.5 s, so at half that time it is 2 past its setup x of
    // 10.
    EXPECT_EQ(arm.position, (Vec2{12, 20}));
    EXPECT_EQ(arm.rotation, 35);
    EXPECT_NEAR(arm.scale.x, 2, 0.01f);
    EXPECT_FALSE(skeleton.slots()[0].attachment);
    EXPECT_EQ(skeleton.slots()[0].color, (Color4{1, 2, 3, 4}));
    EXPECT_THAT(skeleton.drawOrder(), ElementsAre(3, 1, 0, 2));
    clip.apply(skeleton, 1);
    EXPECT_THAT(skeleton.drawOrder(), ElementsAre(0, 1, 2, 3));
}

TEST_F(SkeletonFileTest, EveryTruncationIsRefused) {
    const std::string bytes = sample.document().bytes();
    // The whole document has to load, or the refusals below would prove nothing about the cuts.
    ASSERT_TRUE(read(bytes));
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // Any prefix counts, from no bytes at all to one byte short, and each must also leave an
        // error text.
        ASSERT_FALSE(read(bytes.substr(0, length))) << length;
        ASSERT_NE(reader->error, "") << length;
    }
}

TEST_F(SkeletonFileTest, WhateverSurvivesACorruptByteCanBePlayed) {
    const std::string bytes = sample.document().bytes();
    int played = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (const char byte : {'\0', '\x7f', '\xff', 'a', 'N'}) {
            std::string corrupt = bytes;
            corrupt[at] = byte;
            // A refused file gives no node and is skipped. If it loads, it has to survive being
            // played and posed.
            if (SkeletonNode* node = SkeletonNode::createWithData(read(corrupt))) {
                // The clip may have been dropped or renamed by the changed byte, so this adds 1
                // just when it was really started.
                played += node->setAnimation(0, "wave", true);
                node->update(0.3f);
                node->pose();
            }
            // Frees the node of this turn at once. Otherwise the nodes of several thousand turns
            // could pile up until the end of the test.
            drainAutoreleasePool();
        }
    }
    // If every change were refused, the playing code would not have run at all and the test would
    // pass for nothing.
    EXPECT_GT(played, 0);
}

// An expected error text and the change that causes it. The change gets the whole document in one
// test and the wave animation in the other.
struct Fault {
    const char* error = "";
    std::function<void(Jbin&)> spoil;
};

TEST_F(SkeletonFileTest, AFaultInTheSetupPoseFailsTheFile) {
    const Fault faults[] = {
        {"Parent bone not found: x",
         [](Jbin& d) {
             // A parent is looked up among the bones already read, so a bone cannot name itself.
             d["bones"].add(Jbin::object({{"name", "x"}, {"parent", "x"}}));
         }},
        {"Slot bone not found: leg",
         [](Jbin& d) {
             d["slots"].add(Jbin::object({{"name", "x"}, {"bone", "leg"}}));
         }},
        {"Unknown attachment type: mesh", [](Jbin& d) { d["skins"]["default"]["a"]["a"]["type"] = "mesh"; }},
        {"Bounding box without vertices: b", [](Jbin& d) { d["skins"]["default"]["b"]["b"]["vertices"] = nullptr; }},
        {"Invalid skeleton JSON: a bone has no name", [](Jbin& d) { d["bones"].add(7); }},
    };
    for (const auto& [error, spoil] : faults) {
        // Works on a copy, so that one fault does not hide behind the one planted before it.
        Jbin document = sample.document();
        spoil(document);
        EXPECT_FALSE(read(document.bytes())) << error;
        EXPECT_EQ(reader->error, error);
    }

    EXPECT_FALSE(SkeletonJson_readSkeletonDataFile(reader.get(), std::string(300, 'x')));
    // The message is cut at 255 characters: the text before the path takes 30, which leaves 225
    // for the path.
    EXPECT_EQ(reader->error, "Unable to read skeleton file: " + std::string(225, 'x'));
}

TEST_F(SkeletonFileTest, AFaultInAnAnimationDropsThatAnimationAlone) {
    // Builds a draw order key with two moves, of which the first puts a at place 1. The second is
    // at fault: d + 1 is 4, past the end; b - 2 is below 0; c - 1 is place 1, already taken; and a
    // may not move twice.
    const auto moved = [](const char* slot, int offset) {
        return [=](Jbin& clip) {
            const Jbin moves = Jbin::array(
                {Jbin::object({{"slot", "a"}, {"offset", 1}}), Jbin::object({{"slot", slot}, {"offset", offset}})});
            clip["draworder"].add(Jbin::object({{"offsets", moves}}));
        };
    };
    const Fault faults[] = {
        {"Bone not found: leg", [](Jbin& clip) { clip["bones"]["leg"]; }},
        {"Invalid timeline type for a bone: shear", [](Jbin& clip) { clip["bones"]["arm"]["shear"]; }},
        {"Slot not found: e", [](Jbin& clip) { clip["slots"]["e"]; }},
        {"Invalid timeline type for a slot: blur", [](Jbin& clip) { clip["slots"]["a"]["blur"]; }},
        {"Event not found: x",
         [](Jbin& clip) {
             clip["events"].add(Jbin::object({{"name", "x"}}));
         }},
        {"Attachment key without a name for slot: a", [](Jbin& clip) { clip["slots"]["a"]["attachment"].add(1); }},
        {"Invalid curve in animation: wave",
         [](Jbin& clip) {
             // A curve given as a list needs four numbers, and this one has two.
             clip["bones"]["arm"]["rotate"].add(Jbin::object({{"curve", Jbin::array({0, 1})}}));
         }},
        {"Slot not found: e", moved("e", 0)},
        {"Invalid draw order offset for slot: d", moved("d", 1)},
        {"Invalid draw order offset for slot: b", moved("b", -2)},
        {"Invalid draw order offset for slot: c", moved("c", -1)},
        {"Invalid draw order offset for slot: a", moved("a", 2)},
    };
    for (const auto& [error, spoil] : faults) {
        Jbin document = sample.document();
        spoil(document["animations"]["wave"]);
        const SkeletonData* data = read(document.bytes());
        ASSERT_TRUE(data) << error;
        // Here data and an error come back together, so an error text alone does not mean that the
        // file was refused.
        EXPECT_EQ(reader->error, error);
        EXPECT_FALSE(data->findClip("wave")) << error;
        EXPECT_TRUE(data->findClip("rest")) << error;
    }
}

}  // namespace
}  // namespace lanehold
