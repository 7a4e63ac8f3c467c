#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "pilot/LayoutCheck.h"
#include "platform/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

/// A folder without the game's files stops every tour at once. A count would claim screens that were never seen.
void expectNoCountFromStoppedTours(bool oneSize, const std::string& lastLine) {
    const TemporaryFolder empty;
    bool passed = true;
    const std::vector<std::string> lines = printedLines([&](std::FILE* out) {
        passed = runLayoutCheck({.pixels = {1280, 720}, .dataFolder = empty.path()}, oneSize, out);
    });
    EXPECT_FALSE(passed);
    EXPECT_THAT(lines, Not(Contains(StartsWith("problems="))));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), lastLine);
}

TEST(LayoutCheckRun, GivesNoCountWhenTheToursAtEveryShapeStopShort) {
    expectNoCountFromStoppedTours(false, "the tour stopped short at 1024x768, 960x640, 1280x720, 2560x1080");
}

TEST(LayoutCheckRun, GivesNoCountWhenTheTourAtTheOneSizeStopsShort) {
    expectNoCountFromStoppedTours(true, "the tour stopped short at 1280x720");
}

}  // namespace
}  // namespace lanehold
