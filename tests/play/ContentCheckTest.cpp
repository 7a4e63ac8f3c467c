/*
 * Runs the content check over the shipped files, first untouched and then with many faults planted
 * at once, and compares the printed report. The helpers read a file, change some text and write
 * the result to the test's folder, where the check finds it in place of the shipped one. Planting
 * therefore has to come before check(), which runs the checker, collects its lines and stores the
 * number it returns. Faults in the same file add up, because each helper starts from the text as
 * the last one left it.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/Unicode.h"
#include "pilot/ContentCheck.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

/// The shipped content, with faults planted in copies of its files.
class ContentCheckTest : public EngineTest {
protected:
    ContentCheckTest() { useBakedResources(); }

    /// Replaces `from` by `to` in one line of a file, counted from 1, as the report counts them.
    void plant(const std::string& file, int line, const std::string& from, const std::string& to) {
        std::istringstream original(files::read(file).value_or(""));
        std::string text;
        int number = 0;
        for (std::string each; std::getline(original, each);) {
            if (++number == line) {
                const auto at = each.find(from);
                // A failed assertion leaves this helper before the file is written, so nothing is
                // planted and the message tells which entry no longer fits the content.
                ASSERT_NE(at, std::string::npos) << file << ":" << line << " holds no " << from;
                // Just the first match in the line is replaced, and no line is added or removed,
                // so the line numbers of later faults stay right.
                each.replace(at, from.size(), to);
            }
            text += each + "\n";
        }
        writeFile(file, text);
    }

    /// Replaces every `from` of a file.
    void renameAll(const std::string& file, std::string_view from, std::string_view to) {
        std::string text = files::read(file).value_or("");
        // The search goes on behind the inserted text, so a replacement that contains the searched
        // word is not replaced again. The searched word must not be empty, or the loop would not
        // end.
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        writeFile(file, text);
    }

    /// The same, once, in a file of texts, which is UTF-16 after a mark. Texts are read from the folder that holds
    /// their list, so the test's folder gets all of them.
    void renameInTexts(const std::string& file, std::string_view from, std::string_view to) {
        // Every text on the list is copied unchanged first; with the list alone in the test's
        // folder, the other texts would be missing from it.
        const std::string list = files::read("language/AllFile.lst").value_or("");
        std::istringstream names(list);
        for (std::string name; std::getline(names, name);) {
            if (!name.empty()) writeFile("language/" + name, files::read("language/" + name).value_or(""));
        }
        writeFile("language/AllFile.lst", list);

        const std::string bytes = files::read(file).value_or("");
        std::u16string text(bytes.size() / 2, u' ');
        // The bytes are copied into the string because a plain byte buffer need not be aligned for
        // 16-bit units.
        std::memcpy(text.data(), bytes.data(), text.size() * 2);
        // The change is made in UTF-8, so callers can write both words as ordinary string
        // literals, and the text may change its length.
        std::string utf8 = utf16ToUtf8(text);
        const auto at = utf8.find(from);
        ASSERT_NE(at, std::string::npos) << file << " holds no " << from;
        utf8.replace(at, from.size(), to);
        text = utf8ToUtf16(utf8);
        // The length is passed explicitly because UTF-16 holds zero bytes, as in 50 00 for P, and
        // a C string would end at the first of them.
        writeFile(file, std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * 2));
    }

    /// The report's lines, the count last.
    std::vector<std::string> check() {
        // The checker's return value is kept on the side while its output is collected, so one run
        // gives both.
        return printedLines([this](std::FILE* out) { problems = ContentCheck(out).run(); });
    }

    // Set by check(); until then -1, which no count can equal.
    int problems = -1;
};

using testing::Contains;
using testing::HasSubstr;

TEST_F(ContentCheckTest, TheShippedContentHasNoBrokenLink) {
    const std::vector<std::string> lines = check();
    // The count must be the sole line, so any extra message fails the test as well.
    EXPECT_THAT(lines, testing::ElementsAre("problems=0"));
}

TEST_F(ContentCheckTest, EachKindOfFaultIsReportedByFileAndRow) {
    struct Fault {
        const char* file;
        /// Layouts are Lua: their faults, at line 0, are words renamed all through the file.
        int line;
        // Neighbouring characters are often included to hit one whole field: with its commas,
        // ",sprout_1," cannot match inside a longer name such as sprout_10.
        const char* from;
        const char* to;
        const char* report;
    };
    const Fault faults[] = {
        {"monster/monsterUpgrade.csv", 3, ",sprout_1,", ",sprout_9,",
         "monster/monsterUpgrade.csv:3: name: no unit sprout_9"},
        {"traps/trapUpgradeCfg.csv", 4, "Traps.pkg/camp.png,texture", "Traps.pkg/tent.png,texture",
         "traps/trapUpgradeCfg.csv:4: buildIcon: no picture texture/Traps.pkg/tent.png"},
        {"unlock/unlockCondition.csv", 3, ",unlock_perfect_7", ",unlock_perfect_77",
         "unlock/unlockCondition.csv:3: description: no text unlock_perfect_77"},
        {"ccb/Barrack.ccbi", 6, "fontSize = 27", "text = \"7\xC2\xA7\", fontSize = 27",
         "ccb/Barrack.ccbi:0: no glyph for \"\xC2\xA7\""},
        {"battleResource/dropsSap.csv", 3, "sap.png,+10", "sap.png,+10\xC2\xA7",
         "battleResource/dropsSap.csv:3: description: no glyph in fonts/num03.fnt"},
        {"level/diamoendProductConfig.csv", 3, ",+5", ",+5 gems",
         "level/diamoendProductConfig.csv:3: description: no glyph in fonts/num03.fnt"},
        {"sound/SND_UI.csv", 3, "click_01.{2}", "click_02.{2}", "sound/SND_UI.csv:3: no sound file"},
        {"bullets/bullet.csv", 3, "bullets/thorn_arrow.json", "bullets/thorn_bolt.json",
         "bullets/bullet.csv:3: json: no skeleton bullets/thorn_bolt.json"},
        {"traps/traps.csv", 9, ",hit,cooldown,", ",smash,cooldown,",
         "traps/traps.csv:9: buildings/slinger.json has no animation smash"},
        {"hitEffect/hit_leaf.lua", 6, "= \"hit\"", "= \"elbow\"", "has no bone elbow"},
        {"traps/traps.csv", 10, ",lv2,", ",lv9,", "traps/traps.csv:10: buildings/slinger.json has no skin lv9"},
        {"monster/monster.csv", 3, "0.7,1,0.05", "0.7,,0.05",
         "monster/monster.csv:3: empty hitFlySpeedScale would mean 0"},
        {"level/waves/stage02.csv", 4, "prompt_more,wave", "prompt_more,wobble",
         "level/waves/stage02.csv:4: wavePromptAnimName: no timeline in ccb/InGamePrompt.ccbi: wobble"},
        {"level/waves/stage11.csv", 6, "InGame.pkg/tinlingEmblem.png", "InGame.pkg/ourBadge.png",
         "level/waves/stage11.csv:6: wavePromptImage: no picture texture/InGame.pkg/ourBadge.png"},
        {"level/trigger.csv", 8, ",3,99,", ",3,,", "level/trigger.csv:8: empty range.containNum would mean 0"},
        {"talk/stage12_home.csv", 3, "talk.pkg/elder.png", "talk.pkg/oak.png",
         "talk/stage12_home.csv:3: leftPer: no picture texture/talk.pkg/oak.png"},
        {"level/chapter1.csv", 3, ",meadow_short,", ",meadow_wide,", "level/chapter1.csv:3: the stage has no lane"},
        {"level/waves/stage02.csv", 3, "1,,-1,1,3.2", "9,,-1,1,3.2",
         "level/chapter1.csv:4: the stage has no first wave"},
        {"level/chapter1.csv", 5, "camp;flame;stakes;free_1;free_2;forge_3_short", "camp;flame;stakes",
         "level/chapter1.csv:5: the stage has no way to end"},
        {"ccb/dangqiandengji.ccbi", 0, "member = \"label\"", "member = \"caption\"",
         "ccb/dangqiandengji.ccbi:0: the screen needs label"},
        {"ccb/PauseLayer.ccbi", 0, "onClickHall", "onClickHome", "ccb/PauseLayer.ccbi:0: the screen needs onClickHall"},
        {"ccb/Bomb.ccbi", 0, "loop", "cycle", "ccb/Bomb.ccbi:0: the screen plays the timeline loop"},
        {"ccb/LoadingScene.ccbi", 0, "callLoading", "callLoader",
         "ccb/LoadingScene.ccbi:0: the timeline openBefore must call callLoading"},
        {"ccb/scenery.ccbi", 0, "BEYOND = 1280", "BEYOND = 0", "ccb/scene_meadow_road.ccbi draws from"},
    };
    // All faults go in before the single check, so none of them may hide the report of another. A
    // new entry has to keep to that, above all in a file that already has one.
    for (const Fault& fault : faults) {
        if (fault.line == 0) {
            renameAll(fault.file, fault.from, fault.to);
        } else {
            plant(fault.file, fault.line, fault.from, fault.to);
        }
    }
    // The texts need their own helper because of their encoding, so this fault stands outside the
    // table and is expected separately below.
    renameInTexts("language/title.txt", "= Play", "= Pl\xC3\xBCy");

    const std::vector<std::string> lines = check();
    for (const Fault& fault : faults) EXPECT_THAT(lines, Contains(HasSubstr(fault.report))) << fault.file;
    EXPECT_THAT(lines, Contains("language:0: the text titleStart has \"\xC3\xBC\", which fonts/text.fnt lacks"));
    EXPECT_EQ(lines.back(), "problems=" + std::to_string(problems));
    // A lower bound, since one planted fault may be reported more than once; the extra one is the
    // changed text.
    EXPECT_GE(problems, std::ssize(faults) + 1);
}

}  // namespace
}  // namespace lanehold
