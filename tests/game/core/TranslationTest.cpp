/*
 * Writes language files byte by byte, loads them and looks texts up by key, then checks
 * placeholder filling and number formatting, which need no files. The loader reads a list of file
 * names and takes the files in that order, so later files can replace earlier texts.
 */
#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"
#include "game/core/Translation.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

class TranslationTest : public EngineTest {
protected:
    // Stores each unit with its low byte first, whatever the host's byte order: U+FEFF becomes FF
    // FE. `tail` appends raw bytes, which can leave half a unit at the end.
    void writeUnits(const std::string& name, std::u16string_view units, std::string_view tail = {}) {
        std::string bytes;
        for (const char16_t unit : units) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
        writeFile("language/" + name, bytes.append(tail));
    }
};

TEST_F(TranslationTest, ReadsKeysAndValuesFromTheListedFiles) {
    // The list itself has a blank line, mixed line ends and a name without a file, and none of
    // these may stop the files after them.
    writeFile("language/AllFile.lst", "first\r\n\r\nmissing\nempty\nhalf\nsecond\nunmarked");
    // The literal is split before the final "b" because a hex escape takes in all hex digits that
    // follow, and "\xD800b" would be one number.
    writeUnits("first",
               u"\uFEFF$title = \"Level {1}\"\r\na comment\r\ncut = a=b\nlines=one\\ntwo\\\nkept=old\nreplaced=old\n"
               u" spaced key = \"\" x \"\" \nwide=塔\U0001F600\nlone=a\xD800"
               u"b");
    writeUnits("empty", u"");
    writeUnits("half", u"", "\xff");
    // An empty value does not wipe out "kept" from the first file, while "replaced" takes the
    // later text. The odd byte at the end is ignored.
    writeUnits("second", u"\uFEFFkept = \"\"\nreplaced=new", "x");
    // The first unit is skipped even when it is no byte order mark, so the key is read as "bare".
    writeUnits("unmarked", u"xbare=1");
    testing::internal::CaptureStdout();
    Translation::initLanguage();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "language path = " + files::fullPath("language") + "\ninit language done");

    const std::pair<const char*, const char*> texts[] = {
        {"title", "Level {1}"}, {"$title", "Level {1}"}, {"cut", "a"},          {"lines", "one\ntwo\\"},
        {"kept", "old"},        {"replaced", "new"},     {"spaced key", " x "}, {"wide", "塔\U0001F600"},
        {"lone", "ab"},         {"bare", "1"},           {"a comment", ""},     {"", ""},
    };
    for (const auto& [key, text] : texts) EXPECT_EQ(localText(key), text) << key;

    // Loading again from a folder that does not exist leaves none of the earlier texts behind.
    Translation::shared()->initLanguage(folder() + "nowhere", 0, false);
    EXPECT_EQ(localText("title"), "");
}

TEST(Translation, FillsPlaceholdersOneAfterTheOther) {
    EXPECT_EQ(Translation::formatString("{1} of {1}{2}", "3"), "3 of 3{2}");
    // A value is itself searched for later marks: "{1}{2}" first becomes "{2}{2}" and then "xx".
    EXPECT_EQ(Translation::formatString("{1}{2}", "{2}", "x"), "xx");
}

TEST(Translation, SpellsRealsWithAtMostFourDecimals) {
    // Below -1 the string is left as it was, and -1 gives the default six decimals. Zero cuts off,
    // since 2.567 gives "2" and not "3", while one decimal rounds to "2.6". Requests above four
    // are held at four.
    for (const auto& [digits, text] :
         {std::pair{-5, "unchanged"}, {-1, "2.567000"}, {0, "2"}, {1, "2.6"}, {9, "2.5670"}}) {
        std::string out = "unchanged";
        Translation::realToString(out, 2.567f, digits);
        EXPECT_EQ(out, text);
    }
}

}  // namespace
}  // namespace lanehold
