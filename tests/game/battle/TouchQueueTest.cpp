/*
 * Checks that touches queue up until the next frame, and that frames and touches can be recorded
 * to a file and replayed from it. The fixture installs the game's touch dispatcher and the frame
 * time hook, and a witness layer writes down what reaches it. Tests compare that log, the bytes of
 * the record file and the shared replay and record flags.
 */
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/battle/RecordChunk.h"
#include "game/battle/TouchQueue.h"
#include "game/shell/MyTouchDispatcher.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

using namespace std::string_literals;

/// A touch of id 0 begins at (100, 200); then a frame of half a second.
const std::string kBegan =
    "\2\0\24\0"
    "\0\0\0\0"
    "\1\0\0\0"
    "\0\0\0\0"
    "\x64\0\0\0"
    "\xC8\0\0\0"s;
const std::string kHalfSecond =
    "\1\0\4\0"
    "\0\0\0\x3F"s;

// Logs touches and ticks into one string, so a test sees their order as well as their values. The
// begin handler returns true to claim the touch.
struct Witness : Layer {
    bool onTouchBegan(const Touch& touch) override {
        seen += formatText("began %g %g, ", touch.getLocationInView().x, touch.getLocationInView().y);
        return true;
    }
    void onTouchEnded(const Touch&) override { seen += "ended, "; }
    void update(float dt) override { seen += formatText("step %g, ", dt); }

    std::string seen;
};

class TouchQueue : public EngineTest {
protected:
    TouchQueue() {
        Director::shared().setTouchDispatcher(MyTouchDispatcher::create());
        Director::shared().attachView();
        // Through this hook a replay can put its recorded frame time in place of the live one.
        Director::shared().setDeltaTimeHook(&deltaTimeCallback);
        witness->setTouchEnabled(true);
        witness->scheduleUpdate();
    }

    void replay(const std::string& bytes) {
        writeFile("record", bytes);
        ASSERT_TRUE(startReplay(folder() + "record"));
        // Cleared after the replay has started, so the log holds nothing from an earlier round.
        witness->seen.clear();
    }

    Witness* witness = add(makeAutoreleased<Witness>());
};

TEST_F(TouchQueue, TouchesWaitForTheFrameAndAreRecordedBeforeItsTick) {
    ASSERT_TRUE(startRecord(folder() + "record"));
    // The fractions are cut off, not rounded: 100.9 and 200.7 arrive as 100 and 200, and are
    // recorded that way.
    view().pointerDown(0, {100.9f, 200.7f});
    EXPECT_EQ(witness->seen, "");
    step(0.5f);
    step(0.5f);
    EXPECT_EQ(witness->seen, "began 100 200, step 0.5, step 0.5, ");
    stopRecord();
    EXPECT_EQ(files::read("record"), kBegan + kHalfSecond + kHalfSecond);
}

TEST_F(TouchQueue, AReplayTakesThePlaceOfLiveTouchesAndTimeUntilItEnds) {
    replay(kBegan + kHalfSecond);
    // This live touch must not show in the log. The first step takes its 0.5 s from the record;
    // the second finds the record at its end, so the live 2 s count again.
    press({5, 5}, 3);
    step(2);
    step(2);
    EXPECT_EQ(witness->seen, "began 100 200, step 0.5, step 2, ");
    EXPECT_EQ(view().messages(), std::vector{"end"s});
    EXPECT_FALSE(isReplay());
}

TEST_F(TouchQueue, ADamagedRecordEndsTheReplay) {
    for (const auto& [fault, record] : std::initializer_list<std::pair<const char*, std::string>>{
             {"unknown id", "\x09\0\0\0"s},
             {"short payload", "\1\0\2\0\0\0"s},
             {"oversized", "\1\0\0\x40"s + std::string(0x4000, '\0')},
             {"negative dt", "\1\0\4\0\0\0\0\xBF"s},
             {"dt is no number", "\1\0\4\0\0\0\xC0\x7F"s},
             {"unknown touch type", "\2\0\x08\0\4\0\0\0\0\0\0\0"s},
             {"huge count", "\2\0\x08\0\0\0\0\0\xFF\xFF\xFF\x7F"s},
             {"object longer than its record", "\3\0\4\0\xFF\xFF\xFF\x7F"s}}) {
        // A sound frame follows the damage. Seeing "step 2" and not "step 0.5" proves that reading
        // stopped at the fault and that the same step already ran on live time.
        replay(record + kHalfSecond);
        step(2);
        EXPECT_EQ(witness->seen, "step 2, ") << fault;
        EXPECT_FALSE(isReplay()) << fault;
    }
    // A start that fails must also leave its mode off, or later frames would be taken for part of
    // a replay or recording.
    EXPECT_FALSE(startReplay(folder() + "absent") || isReplay());
    EXPECT_FALSE(startRecord(folder() + "absent/record") || RecordChunk::shared()->isRecord());
}

TEST_F(TouchQueue, AnOversizedMessageEndsTheRecordingAtARecordBoundary) {
    ASSERT_TRUE(startRecord(folder() + "record"));
    step(0.5f);
    // 1400 touches are too many for one record. Recording stops there and the file keeps the
    // complete frame before it, with no partial record behind it.
    pushTouchMessage(MsgTouches::Moved, std::vector<Touch>(1400));
    step(0.5f);
    EXPECT_FALSE(RecordChunk::shared()->isRecord());
    EXPECT_EQ(files::read("record"), kHalfSecond);
}

}  // namespace
}  // namespace lanehold
