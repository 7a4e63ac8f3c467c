/*
 * Drives the resource manager from files made up on the spot: texture packs, loose pictures,
 * skeletons and the tables that name them. loadPack() writes a plist with a single frame and its
 * texture and loads both, after which the tests look up images by key, make sprites and cut out
 * cells. The skeleton tests check what is remembered after success and after failure, and the last
 * one follows the tables to the skeletons a battle needs. All work on the shared manager, so state
 * carries over between steps of a test.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/config/ConfigManager.h"
#include "game/core/LoadResource.h"
#include "game/core/ResourceManager.h"
#include "support/EngineTest.h"
#include "support/TestSkeleton.h"

namespace lanehold {
namespace {

// Builds one key and its value as plist text. Values are pasted in as they are, which lets a whole
// dictionary be passed as a value.
std::string entry(const std::string& key, const std::string& kind, const std::string& value) {
    return "<key>" + key + "</key><" + kind + ">" + value + "</" + kind + ">";
}

std::string text(const std::string& key, const std::string& value) {
    return entry(key, "string", value);
}

std::string number(const std::string& key, int value) {
    return entry(key, "integer", std::to_string(value));
}

// Formats 1 and 2 share this text. The rotated mark counts from format 2 on, and format 1 ignores
// it.
const std::string kTextFrame = text("frame", "{{1,2},{3,4}}") + text("offset", "{5,-6}") + text("sourceSize", "{7,8}") +
                               "<key>rotated</key><true/>";

class ResourceManagerTest : public EngineTest {
protected:
    /// Reads a pack of one frame.
    void loadPack(const std::string& texture, int format, const std::string& name, const std::string& frame) {
        writePicture("texture/" + texture, 16, 16);
        // The same plist is overwritten by each call, so the manager has to read the file again
        // every time.
        writeFile("texture/pack.plist",
                  "<plist><dict>" + entry("frames", "dict", entry(name, "dict", frame)) +
                      entry("metadata", "dict", text("textureFileName", texture) + number("format", format)) +
                      "</dict></plist>");
        loadResourceByPath(resources, "texture/pack.plist");
    }

    ResourceManager* resources = ResourceManager::shared();
};

TEST_F(ResourceManagerTest, ReadsEveryPackFormatAndALaterPackWins) {
    // Four spellings of one frame, indexed by format, all of which must give the same image.
    // Format 0 has an original width of -7 that has to come out as 7, and in format 3 spriteSize
    // overrides the 9 by 9 of textureRect.
    const std::string frames[] = {
        number("x", 1) + number("y", 2) + number("width", 3) + number("height", 4) + number("offsetX", 5) +
            number("offsetY", -6) + number("originalWidth", -7) + number("originalHeight", 8),
        kTextFrame,
        kTextFrame,
        text("textureRect", "{{1,2},{9,9}}") + text("spriteSize", "{3,4}") + text("spriteOffset", "{5,-6}") +
            text("spriteSourceSize", "{7,8}") + "<key>textureRotated</key><true/>",
    };
    for (int format = 0; format < 4; ++format) {
        SCOPED_TRACE(format);
        // What stands between .pkg and the extension is not part of the key. The four textures
        // therefore share the key texture/A.pkg/ui/a.png, and each pack has to replace the one
        // before it.
        const std::string texture = "A.pkg" + std::to_string(format) + ".png";
        loadPack(texture, format, "ui\\a.png", frames[format]);
        const SmallImageInfo* image = resources->getImage("texture/A.pkg/ui/a.png");
        ASSERT_TRUE(image);
        // Both kinds of slash lead to the same entry, not just to an equal one.
        EXPECT_EQ(image, resources->getImage("texture\\A.pkg\\ui\\a.png"));
        EXPECT_EQ(image->texture->path(), "texture/" + texture);
        EXPECT_EQ(image->rect, (Rect{1, 2, 3, 4}));
        EXPECT_EQ(image->offset, (Vec2{5, -6}));
        EXPECT_EQ(image->originalSize, (Size{7, 8}));
        EXPECT_EQ(image->rotated, format >= 2);
    }
}

TEST_F(ResourceManagerTest, APackThatCannotBeUsedIsSkipped) {
    loadPack("A.pkg.png", 4, "a.png", kTextFrame);
    EXPECT_FALSE(resources->getImage("texture/A.pkg/a.png"));
    EXPECT_TRUE(log.has("not supported"));

    // Without metadata a pack's texture is named after it. Of the ten only this one has both its files.
    const std::string bare = "<plist><dict>" + entry("frames", "dict", entry("a.png", "dict", "")) + "</dict></plist>";
    writeFile("texture/talk.pkg.plist", bare);
    writePicture("texture/talk.pkg.png", 4, 4);
    // This pack has a plist but no texture, so its frame must not be registered.
    writeFile("texture/Lobby.pkg.plist", bare);
    loadAllResource(resources, nullptr);
    EXPECT_TRUE(log.has("InGame.pkg.plist"));
    EXPECT_FALSE(resources->getImage("texture/Lobby.pkg/a.png"));
    EXPECT_TRUE(resources->getImage("texture/talk.pkg/a.png"));

    resources->releaseAll();
    EXPECT_FALSE(resources->getImage("texture/talk.pkg/a.png"));
    // Pictures outside packs are loaded from their own file on request, so they can still be had
    // after a release.
    EXPECT_TRUE(resources->getNoMergeImage("texture/talk.pkg.png"));
}

TEST_F(ResourceManagerTest, AnUnknownKeyGivesTheMissingImageOrABlank) {
    // No missing image has been loaded yet, so the caller gets a sprite without a texture and not
    // a null pointer.
    const Sprite* blank = resources->createSpriteByImagePath("nothing.png");
    ASSERT_TRUE(blank);
    EXPECT_FALSE(blank->getTexture());

    loadPack("InGame.pkg.png", 2, "missTexture.png", kTextFrame);
    testing::internal::CaptureStdout();
    // With no sprite to update nothing is looked up or printed. The exact match on the output
    // below would catch it.
    resources->updateSpriteTextureByImagePath(nullptr, "unasked.png");
    // The name of a pack's texture is not itself a key, so this is a miss and gives
    // missTexture.png.
    Sprite* sprite = resources->createSpriteByImagePath("texture/InGame.pkg.png");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n miss texture:  texture/InGame.pkg.png \n");
    EXPECT_EQ(sprite->getContentSize(), (Size{7, 8}));
    EXPECT_EQ(sprite->getShape().offset, (Vec2{5, -6}));

    resources->updateSpriteTextureByImagePath(sprite, "");
    EXPECT_EQ(sprite->getShape().rect, (Rect{1, 2, 3, 4}));
    // Updating a sprite swaps the rectangle but sets the offset to zero, whereas creating one
    // takes the offset over from the image.
    EXPECT_EQ(sprite->getShape().offset, Vec2{});
}

TEST_F(ResourceManagerTest, CutsAPictureIntoCells) {
    loadPack("A.pkg.png", 1, "upright.png", kTextFrame);
    loadPack("A.pkg.png", 2, "turned.png", kTextFrame);
    // With 3 columns, cell 5 is column 2 of row 1. From the frame's corner at (1, 2) that is x = 1
    // + 2 * 10 and y = 2 + 1 * 30.
    const Sprite* cell = resources->createSpriteByFrame("texture/A.pkg/upright.png", 5, 3, 10, 30);
    EXPECT_EQ(cell->getShape().rect, (Rect{21, 32, 10, 30}));
    EXPECT_EQ(cell->getScale(), 2);

    const int indices[] = {0, 5};
    const FrameAnimation animation = resources->createFrameAnim("texture/A.pkg/turned.png", indices, 3, 10, 30, 0.1f);
    // In a turned frame the axes change places: the row moves x by 30 and the column moves y by
    // 20, and width and height are swapped.
    EXPECT_EQ(animation.frames.at(1)->shape().rect, (Rect{31, 22, 30, 10}));
}

TEST_F(ResourceManagerTest, SkeletonsAreReadOnceAndFailuresTriedAgain) {
    EXPECT_FALSE(resources->loadSkeletonData("a.json", "a.atlas"));
    EXPECT_FALSE(resources->getSkeletonData("a.json", true));
    EXPECT_TRUE(log.has("cannot find json file: a.json")) << "without an atlas nothing is stored";

    writeFile("a.atlas", "");
    // Now the atlas can be read but the skeleton cannot. This failure is stored, so the lookup
    // that follows finds an empty entry and logs nothing.
    EXPECT_FALSE(resources->loadSkeletonData("a.json", "a.atlas"));
    EXPECT_TRUE(log.has("load skeleton error:a.json"));
    log.clear();
    EXPECT_FALSE(resources->getSkeletonData("a.json", true));
    EXPECT_THAT(log.lines(), testing::IsEmpty());

    TestSkeleton().write("a");
    // A stored failure does not block another try once the file exists.
    EXPECT_TRUE(resources->loadSkeletonData("a.json", "a.atlas"));
    const SkeletonData* data = resources->getSkeletonData("a.json", true);
    // The skeleton is already there, so the atlas path is not looked at and the same data stays in
    // place.
    EXPECT_TRUE(resources->loadSkeletonData("a.json", "absent.atlas"));
    EXPECT_EQ(resources->getSkeletonData("a.json", true), data);

    resources->releaseAll();
    EXPECT_FALSE(resources->getSkeletonData("a.json", false));
}

TEST_F(ResourceManagerTest, PreloadsWhatABattleCanShow) {
    for (const char* name : {"tower", "ruin", "flame", "smoke", "arrow", "unit"}) TestSkeleton().write(name);
    // The lines holding a dash stand for the rows that the loaders skip: three here and for the
    // traps, one for the bullets.
    writeFile("effects.csv",
              "name,effect.attachment.bone,effect.attachment.json,effect.attachment.atlas\n-\n-\n-\n"
              "burn,head,flame.json,flame.atlas\nfume,,smoke.json,smoke.atlas\n");
    writeFile("traps.csv",
              "name,bEnable,spriteInfo.file,spriteInfo.resource,attachEffectName\n-\n-\n-\n"
              "broken,1,absent.json,absent.atlas,fume\nruin,0,ruin.json,ruin.atlas,\n"
              "tower,1,tower.json,tower.atlas,burn\n");
    writeFile("bullets.csv", "name,json,atlas\n-\narrow,arrow.json,arrow.atlas\n");
    writeFile("unit.lua", "file = 'unit.json' resource = 'unit.atlas'");
    ConfigManager* tables = ConfigManager::shared();
    tables->loadAllAttachEffect("effects.csv");
    tables->loadAllBulletConfig("bullets.csv");
    tables->loadTrapsConfigCsv("traps.csv");
    tables->loadNpcAvatarConfig("unit.lua");
    // Drops whatever reading the tables may have loaded, so that the checks see the work of the
    // LoadResource calls alone.
    resources->releaseAll();
    const auto isLoaded = [&](const std::string& name) { return resources->getSkeletonData(name + ".json", false); };

    // The effect comes along with its trap: tower brings flame. The broken trap fails to load, so
    // its smoke is left out, and it does not keep tower from loading. The disabled ruin is passed
    // over.
    LoadResource::loadTrapAvatar();
    EXPECT_TRUE(isLoaded("tower") && isLoaded("flame"));
    EXPECT_FALSE(isLoaded("ruin") || isLoaded("smoke"));
    LoadResource::loadNpcAvatar();
    LoadResource::loadAllBulletAvatar();
    // Loads effects whether or not a trap uses them, which is how smoke gets in after all.
    LoadResource::loadAllVisualEffectAvatar();
    EXPECT_TRUE(isLoaded("unit") && isLoaded("arrow") && isLoaded("smoke"));
}

}  // namespace
}  // namespace lanehold
