// The story's and the tutorial's talks, on their real layouts over a small battle.

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/BitmapLabel.h"
#include "game/core/Translation.h"
#include "game/hud/HelpTalkLayer.h"
#include "game/hud/TalkLayer.h"
#include "game/support/BattleTest.h"

namespace lanehold {
namespace {

using testing::Contains;
using testing::Not;

constexpr Vec2 kAnywhere{480, 300};
/// How far the camera can go on the test lane, and how far it pans in a frame.
constexpr float kLaneTravel = 960;
constexpr float kPanStep = 32;
/// From the moment the box comes up until a person could have seen it, it takes no tap.
constexpr float kSeenSeconds = 0.85f;

class Talk : public BattleTest {
protected:
    // The language files have to be on disk before initLanguage reads them. The table is UTF-16 in
    // little-endian order: a byte order mark, then a zero byte after each ASCII letter. The
    // doubled backslashes put a backslash and an n into the file, not a line break.
    Talk() {
        useBakedResources();
        std::string utf16;
        for (const char letter : std::string_view("digits=0123456789\ntall=a\\n\\n\\n\\n\\n\\n\\n\\n\\nbc")) {
            utf16 += {letter, '\0'};
        }
        writeFile("language/AllFile.lst", "talks");
        writeFile("language/talks", "\xff\xfe" + utf16);
        Translation::initLanguage();
    }

    void writeTalk(const std::vector<std::string>& rows) {
        writeTable("talk.csv", "content,beginIndex,endIndex,fontClr,soundPath,soundPlayType", rows);
    }

    // Takes the first child of the wanted type and aborts if there is none, so a caller gets a
    // valid reference for as long as the scene keeps that child.
    template <class Screen>
    Screen& screen() {
        for (Node* child : levelScene().getChildren()) {
            if (auto* found = dynamic_cast<Screen*>(child)) return *found;
        }
        std::abort();
    }

    /// A mark for each letter: hidden ".", white "w" or coloured "C".
    static std::string letters(const TalkScreen& talk) {
        std::string marks;
        for (const Node* glyph : talk.getTalkLabel()->getChildren()) {
            // Visibility is tested first, so a coloured letter that is not typed yet still counts
            // as hidden.
            marks += !glyph->isVisible() ? '.' : glyph->getColor() == Color3{255, 255, 255} ? 'w' : 'C';
        }
        return marks;
    }
};

TEST_F(Talk, ABatchTalkWaitsForThePanTypesItsLinesAndResumesTheBattle) {
    writeTalk({"digits,,,,,", "digits,,,,,"});
    writeWaves({"1,-1,1,1,1,1,3,0.1,post,talk.csv,1"});
    start();
    runUntil(LS_WaitTalk);
    const TalkLayer& talk = screen<TalkLayer>();
    // The camera is still on its way, so this tap must neither open the box nor use up a line.
    tap(kAnywhere);
    EXPECT_FALSE(talk.getTalkLabel()->isVisible());
    EXPECT_EQ(talk.getLineIndex(), 0);
    EXPECT_GT(road().getPositionX(), -kLaneTravel / 2);

    runUntil(LS_Pause);
    EXPECT_NEAR(road().getPositionX(), -kLaneTravel, kPanStep);
    EXPECT_TRUE(talk.getTalkLabel()->isVisible());
    tap(kAnywhere);
    EXPECT_EQ(talk.getLineIndex(), 0) << "a tap as the box comes up";
    run(kSeenSeconds);
    tap(kAnywhere);
    EXPECT_EQ(talk.getLineIndex(), 1);
    EXPECT_EQ(letters(talk), "..........");
    // Five of the ten letters are out after 0.3 seconds and the rest by 0.62, about 0.06 seconds a
    // letter.
    run(0.3f);
    EXPECT_EQ(letters(talk), "wwwww.....");
    run(0.32f);
    EXPECT_EQ(letters(talk), "wwwwwwwwww");

    tap(kAnywhere);
    EXPECT_FALSE(talk.isVisible());
    EXPECT_TRUE(battle().isInGame());
    levelScene().setTalkShow(true, "talk.csv");
    EXPECT_EQ(talk.getLineIndex(), 0);
}

TEST_F(Talk, OnlyAWholeColourOnARangeInsideTheLineHighlights) {
    // Both ends of a range count, from zero: 2 to 5 colours four letters. The begin must lie below
    // the end, so 4 to 4 colours none, and 10 is past the last index, 9. A colour needs three
    // parts.
    const std::pair<std::string, const char*> cases[] = {
        {"2,5,1|2|3", "wwCCCCwwww"},  {"0,9,1|2|3", "CCCCCCCCCC"}, {"4,4,1|2|3", "wwwwwwwwww"},
        {"4,10,1|2|3", "wwwwwwwwww"}, {"2,5,1|2", "wwwwwwwwww"},   {"-1,5,1|2|3", "wwwwwwwwww"},
    };
    std::vector<std::string> rows;
    for (const auto& [cells, marks] : cases) rows.push_back("digits," + cells + ",,");
    writeTalk(rows);
    start();
    levelScene().setTalkShow(true, "talk.csv");
    for (const auto& [cells, marks] : cases) {
        // The wait lets the box take a tap and also outlasts the typing, so the marks show whole
        // lines; the tap then brings up the next row.
        run(kSeenSeconds);
        EXPECT_EQ(letters(screen<TalkLayer>()), marks) << cells;
        tap(kAnywhere);
    }
}

TEST_F(Talk, TheTutorialsLinesTypeOutWholeAndCannotBeTappedAwayForThreeSeconds) {
    writeTalk({"tall,,,,first.mp3,2", "digits,,,,second.mp3,3"});
    start();
    battle().pauseGame();
    levelScene().setHelpTalkShow(true, "talk.csv");
    const HelpTalkLayer& talk = screen<HelpTalkLayer>();
    EXPECT_EQ(letters(talk), "...");

    // For both lines the tap at 2.8 seconds is ignored and the one at 3.0 counts: the first time
    // it brings up the second line, the second time it closes the talk.
    for (const char* typed : {"www", "wwwwwwwwww"}) {
        run(2.8f);
        tap(kAnywhere);
        ASSERT_TRUE(talk.isVisible());
        EXPECT_EQ(letters(talk), typed);
        run(0.2f);
        tap(kAnywhere);
    }
    EXPECT_FALSE(talk.isVisible());
    EXPECT_TRUE(battle().isInGame());
    EXPECT_THAT(audio().effects(), Contains("first.mp3"));
    EXPECT_THAT(audio().effects(), Not(Contains("second.mp3")));
}

TEST_F(Talk, AnEndTalkLeadsToTheResultEvenWithoutLines) {
    start();
    levelScene().setTalkShow(true, "missing.csv");
    // A missing table gives a talk without lines, which still waits for a tap. Closing it in
    // LS_EndTalk is what moves the battle on to LS_EndDelay.
    battle().onChangeState(LS_EndTalk, 0);
    run(1);
    EXPECT_EQ(battle().getLevelState(), LS_EndTalk);
    tap(kAnywhere);
    EXPECT_FALSE(screen<TalkLayer>().isVisible());
    EXPECT_EQ(battle().getLevelState(), LS_EndDelay);
    runUntil(LS_GameEnd);
}

}  // namespace
}  // namespace lanehold
