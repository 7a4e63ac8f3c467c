/*
 * Checks the baked creatures and fonts by loading them through the game's own managers, then
 * drawing or posing them. Creatures are loaded into the shared resource manager and added to the
 * scene, after which the tests compare pixels and bone positions. Fonts are judged by how many
 * glyphs a label makes.
 */
#include <string>

#include "engine/ui/BitmapLabel.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

/// What the baker writes, as the game's own readers see it.
class BakedContent : public PixelTest {
protected:
    BakedContent() { useBakedResources(); }
    // The manager is shared by the whole process, so what a test loaded has to be released here or
    // the next test would find it.
    ~BakedContent() override { ResourceManager::shared()->releaseAll(); }

    SkeletonWrapper* addCreature(const std::string& name, Vec2 position) {
        const std::string path = "creatures/" + name;
        EXPECT_TRUE(ResourceManager::shared()->loadSkeletonData(path + ".json", path + ".atlas")) << name;
        auto* creature =
            add(SkeletonWrapper::createWithFile(ResourceManager::shared()->getSkeletonData(path + ".json", true)));
        creature->setPosition(position);
        return creature;
    }

    // The point does not include the creature's own position: the weapon is at (32, 24) although
    // the sprout stands at (100, 100). Creatures in different places can therefore be compared
    // directly.
    static Vec2 boneOf(SkeletonWrapper* creature, const char* name) {
        Vec2 point, direction;
        EXPECT_TRUE(creature->getBonePoint(name, point, direction)) << name;
        return point;
    }
};

TEST_F(BakedContent, PartsStandWhereTheyWereDrawnAndSkinsAddGear) {
    constexpr Color3 kShoot{0xb7, 0xdc, 0x6a}, kNothing{0, 0, 0};
    SkeletonWrapper* sprout = addCreature("sprout", {100, 100});
    EXPECT_TRUE(isNear(boneOf(sprout, "weapon"), {32, 24}));
    render();
    EXPECT_TRUE(shows({92, 133}, kShoot));
    // Black here means that nothing is drawn at this spot yet. The same pixel must change once the
    // lv5 skin is on.
    EXPECT_TRUE(shows({64, 121}, kNothing));

    sprout->setSkin("lv5");
    render();
    EXPECT_FALSE(shows({64, 121}, kNothing)) << "the cape";
}

TEST_F(BakedContent, NoClipInheritsThePoseOfAnother) {
    for (const char* name : {"sprout", "tinling", "hound", "wisp"}) {
        SkeletonWrapper* fresh = addCreature(name, {100, 100});
        SkeletonWrapper* fallen = addCreature(name, {300, 100});
        // The fall must first carry the bone more than 5 units away, or the comparison after the
        // walk would prove nothing.
        fallen->playAnimation("fallSerious_down", false, 1);
        run(1);
        EXPECT_FALSE(isNear(boneOf(fallen, "bullet"), boneOf(fresh, "bullet"), 5)) << name;

        // Both now play the same clip for the same time. A bone that the walk leaves unkeyed would
        // keep its fallen placement and show up as a difference.
        for (SkeletonWrapper* creature : {fresh, fallen}) creature->playAnimation("walk", true, 1);
        run(0.2f);
        EXPECT_TRUE(isNear(boneOf(fallen, "bullet"), boneOf(fresh, "bullet"))) << name;
    }
}

TEST_F(BakedContent, EveryFontTheCodeNamesCanShowNumbers) {
    for (const std::string name :
         {"cuyuan", "DFPHAIBAOW12-GB", "huakang", "big", "detourDork", "trapLevel", "num02", "num03", "floatNum"}) {
        const std::string text = "0123456789+-x/:.LV";
        BitmapLabel* label = BitmapLabel::create(text, "fonts/" + name + ".fnt");
        ASSERT_NE(label, nullptr) << name;
        // The label has one child per glyph, so a character the font lacks makes the count fall
        // short of the text's 18.
        EXPECT_EQ(label->getChildren().size(), text.size()) << name;
    }
}

}  // namespace
}  // namespace lanehold
