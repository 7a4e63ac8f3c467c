/*
 * Types commands into the debug console and checks what they log, write or switch. The dump
 * commands leave files in the working directory, so the fixture moves into the test's own folder
 * for the length of each test. Scene, texture and profile dumps are compared line by line, and the
 * win command is read back from the shared result manager.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/core/DebugConsole.h"
#include "game/core/DebugDumps.h"
#include "game/core/ProfileManager.h"
#include "game/profile/GameResultManager.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class DebugConsoleTest : public EngineTest {
protected:
    DebugConsoleTest() { std::filesystem::current_path(folder()); }
    // Leaves the test folder before the base class is torn down, so the process does not stay in a
    // folder that belongs to a finished test.
    ~DebugConsoleTest() override { std::filesystem::current_path(startFolder_); }

private:
    // The initializer runs before the constructor's body changes the folder, so this holds the
    // place to go back to.
    std::filesystem::path startFolder_ = std::filesystem::current_path();
};

TEST_F(DebugConsoleTest, DumpsTheSceneWithoutGlyphs) {
    writePicture("dot.png", 1, 1);
    writePicture("fonts/page.png", 8, 8);
    writeFile("fonts/one.fnt",
              "common lineHeight=8 base=8\npage file=\"page.png\"\n"
              "char id=97 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4\n");
    Node* layer = add(Node::create());
    layer->addChild(Sprite::createWithFile("dot.png"));
    // A label without a font still must not have its children listed, and its texture name comes
    // out empty.
    Node* fontless = makeAutoreleased<BitmapLabel>(nullptr);
    fontless->addChild(Sprite::create());
    layer->addChild(fontless);
    layer->addChild(BitmapLabel::create("aa", "fonts/one.fnt"));
    // After this step each node below the scene is held by its parent alone, which the dump shows
    // as rc=1.
    step();
    log.clear();

    // A command has to match in full and in case. None of these may write the file that is checked
    // next.
    for (const char* ignored : {"", "  ", "Dump", "dumps", "rescue"}) onConsoleCommand(ignored);
    EXPECT_FALSE(files::exists("dump.log"));
    // Spaces around the command and a further word after it do no harm.
    onConsoleCommand("  dump  all ");
    ASSERT_THAT(log.lines(), ElementsAre(MatchesRegex("[^ ]*Scene.*:rc=[0-9]"), MatchesRegex("  [^ ]*Node.*:rc=1"),
                                         MatchesRegex("    [^ ]*Sprite.*:rc=1,tex=dot.png"),
                                         MatchesRegex("    [^ ]*BitmapLabel.*:rc=1,tex="),
                                         MatchesRegex("    [^ ]*BitmapLabel.*:rc=1,tex=fonts/page.png")));
    EXPECT_THAT(files::read("dump.log").value(), HasSubstr(log.lines()[1] + "\n" + log.lines()[2] + "\n"));
}

TEST_F(DebugConsoleTest, ADumpThatCannotBeWrittenIsStillLogged) {
    // A folder of the same name makes opening the file for writing fail.
    for (const char* blocked : {"dump.log", "dump_cache.log"}) std::filesystem::create_directory(blocked);
    onConsoleCommand("dump");
    onConsoleCommand("dump_cache");
    EXPECT_TRUE(log.has("Scene"));
}

TEST_F(DebugConsoleTest, ListsTheTexturesThatSurviveClearingTheCache) {
    writePicture("kept.png", 512, 256);
    writePicture("dropped.png", 8, 8);
    add(Sprite::createWithFile("kept.png"));
    SpriteFrameCache::shared().load("dropped.png");
    // The step lets go of temporary references, so that afterwards dropped.png is held by caches
    // alone and kept.png by its sprite as well.
    step();

    clearCache();
    onConsoleCommand("dump_cache");
    // 512 x 256 pixels of 4 bytes are 524,288 bytes, which is 512 KB or 0.50 MB. The two
    // references are the cache's and the sprite's.
    EXPECT_THAT(files::read("dump_cache.log").value(),
                MatchesRegex("lanehold: \"[^\n]*kept.png\" rc=2 id=[0-9]+ 512 x 256 @ 32 bpp => 512 KB\n"
                             "lanehold: TextureCache dumpDebugInfo: 1 textures, for 512 KB \\(0.50 MB\\)\n"));
}

TEST_F(DebugConsoleTest, WinForcesTheResult) {
    onConsoleCommand("set_star 1");
    EXPECT_FALSE(GameResultManager::shared()->isForceWinGame());
    onConsoleCommand("win");
    EXPECT_TRUE(GameResultManager::shared()->isForceWinGame());
}

TEST_F(DebugConsoleTest, CountersAddUpAndAreDumpedInOrder) {
    // Registering a name again makes a second counter instead of returning the first. Both are
    // dumped, in the order they were registered.
    const int first = ProfileManager::instance()->reg("same");
    ProfileManager::instance()->reg("same");
    for (const auto duration : {750ms, 1500ms}) {
        // The time is added when this object leaves its scope, once per pass: 0.75 + 1.5 = 2.25
        // seconds. The second counter stays at 0.
        const ProfileTime timing(first);
        passTime(duration);
    }
    log.clear();
    onConsoleCommand("dump_profile");
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("profile:"), HasSubstr("same:2.250000\nsame:0.000000")));
}

}  // namespace
}  // namespace lanehold
