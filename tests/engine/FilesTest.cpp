/*
 * Checks how files are found, read and replaced, and how stored flags, sprite sheets, property
 * lists and text conversions behave on good and damaged input. Tests write their sources into the
 * fixture's folder and read them back through the engine, so path lookup takes part in most of
 * them. Failures are expected to come back as empty results, with the log naming the property list
 * that could not be read.
 */
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "engine/io/Unicode.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

using Files = EngineTest;

constexpr std::string_view kSheet = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
    <key>frames</key><dict><key>a.png</key><dict>
        <key>frame</key><string>{{2,4},{10,6.5}}</string><key>rotated</key><true/>
        <key>offset</key><string>{1,-1}</string><key>sourceSize</key><string>{12,9}</string>
    </dict></dict>
    <key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>page.png</string></dict>
</dict></plist>)";

TEST_F(Files, PathsResolveOnceAndOnlyRegularFilesAreRead) {
    writeFile("Resources/level/a.csv", std::string("a\0b", 3));
    files::setRoot(folder());
    files::addSearchPath("Resources");
    // A folder keeps its trailing slash, and x/.. cancels out although no x exists. Resolving a
    // full path again must return it unchanged.
    for (auto [path, full] : {std::pair{"level/a.csv", "Resources/level/a.csv"},
                              {"level/", "Resources/level/"},
                              {"x/../level/absent", "Resources/level/absent"}}) {
        EXPECT_EQ(files::fullPath(path), folder() + full);
        EXPECT_EQ(files::fullPath(folder() + full), folder() + full);
    }
    // The explicit length keeps the zero byte in the middle, which shows that reading does not
    // stop there.
    EXPECT_EQ(files::read("level/a.csv"), std::string("a\0b", 3));
    // A folder and an endless device exist as paths, yet both must be refused like an absent file.
    for (const char* path : {"", "level", "absent", "/dev/zero"})
        EXPECT_FALSE(files::read(path) || files::exists(path)) << path;
}

TEST_F(Files, AFailedWriteKeepsTheOldFile) {
    const std::string path = folder() + "new folder/save";
    ASSERT_TRUE(files::writeFileAtomically(path, "old"));
    // Runs in the child process of EXPECT_EXIT, so the limit does not touch the other tests. Files
    // may hold 2 bytes while "new" needs 3. With SIGXFSZ ignored the write fails with EFBIG
    // instead of killing the process.
    const auto writeOnAFullDisk = [&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit room{.rlim_cur = 2, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &room);
        const bool written = files::writeFileAtomically(path, "new");
        std::_Exit(!written && errno == EFBIG ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(writeOnAFullDisk(), testing::ExitedWithCode(EXIT_SUCCESS), "") << "fails, and says why";
    EXPECT_EQ(files::read(path), "old");
    for (const auto& entry : std::filesystem::directory_iterator(folder() + "new folder"))
        EXPECT_EQ(entry.path().filename(), "save") << "nothing is left beside it";
}

TEST_F(Files, FlagsOutlastTheRun) {
    keyValueStore::setBool("a<b", true);
    // Switching the writable folder away and back makes the store read its flags from disk again,
    // as a new run would.
    files::setWritablePath(folder() + "elsewhere");
    EXPECT_FALSE(keyValueStore::getBool("a<b"));
    files::setWritablePath(folder());
    EXPECT_TRUE(keyValueStore::getBool("a<b"));
}

TEST_F(Files, AFrameLoadsItsSheetInPointsAndCachesKeepOnlyWhatIsHeld) {
    writeFile("art/Pack.plist", kSheet);
    writePicture("art/page@2x.png", 64, 32);
    Sprite* sprite = add(Sprite::createWithFrame(SpriteFrameCache::shared().load("art/Pack/a.png")));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), (Size{12, 9}));
    // The trimmed picture is centred in its source size and then shifted by the offset: (12 - 10)
    // / 2 + 1 = 2 and (9 - 6.5) / 2 - 1 = 0.25. Being rotated in the sheet does not swap its
    // sides.
    EXPECT_EQ(sprite->getShape().drawnRect(), (Rect{2, 0.25f, 10, 6.5f}));
    // The @2x page of 64 by 32 pixels counts as half that in points.
    EXPECT_EQ(sprite->getTexture()->size(), (Size{32, 16}));

    const auto survivesPurge = [&] {
        step();
        // Frames go first, because a cached frame still holds its texture and would keep it from
        // being purged.
        SpriteFrameCache::shared().removeUnused();
        TextureCache::shared().removeUnused();
        return TextureCache::shared().find("art/page.png") != nullptr;
    };
    EXPECT_TRUE(survivesPurge());
    sprite->removeFromParent();
    EXPECT_FALSE(survivesPurge());
}

TEST_F(Files, DamagedPropertyListsAreRefused) {
    // Cuts the sheet at each length up to two characters short of the whole.
    for (std::size_t length = 0; length < kSheet.size() - 1; ++length)
        EXPECT_FALSE(parsePropertyList(std::string(kSheet.substr(0, length)))) << length;

    std::string deep = "<plist>";
    // The attribute and the comment contain closing marks that must not count as such, so the
    // nesting really grows to 100000 levels, which has to end in a refusal and not in an exhausted
    // stack.
    for (int i = 0; i < 100000; ++i) deep += "<dict a='</'><!--</dict>-->";
    writeFile("deep.plist", deep);
    for (const char* path : {"deep.plist", "absent.plist"}) {
        EXPECT_FALSE(readPropertyList(path));
        EXPECT_TRUE(log.has(path));
    }
}

TEST(Unicode, ConvertsEveryLengthAndSkipsWhatIsBroken) {
    // The four characters take 1, 2, 3 and 4 bytes in UTF-8, and the last one needs a surrogate
    // pair in UTF-16.
    EXPECT_EQ(utf16ToUtf8(u"a\u00e9\u4e2d\U0001F332"), "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8C\xB2");
    EXPECT_EQ(utf8ToUtf16("a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8C\xB2"), u"a\u00e9\u4e2d\U0001F332");
    // Surrogates without a partner vanish, while the b after one of them survives.
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xDC00, 'a', 0xD800, 'b', 0xD800}), "ab");
    // Dropped are a stray continuation byte, an overlong zero and a sequence cut off by the end.
    EXPECT_EQ(utf8ToUtf16("\x80x\xC0\x80y\xE4\xB8"), u"xy");
}

}  // namespace
}  // namespace lanehold
