// The battle sketch's flag of a battle that nobody will win.

#include <gtest/gtest.h>

#include <vector>

#include "pilot/Standstill.h"

namespace lanehold {
namespace {

struct Look {
    float seconds;
    int playerCamp;
    int enemyCamp;
    bool isStill;
};

TEST(StandstillWatch, FlagsOnlyFiveMinutesWithoutEitherCampFalling) {
    const std::vector<std::vector<Look>> battles{
        // Both camps untouched from the first look on.
        {{0, 900, 1200, false}, {299, 900, 1200, false}, {300, 900, 1200, true}, {480, 900, 1200, true}},
        // The enemy camp falls a little at 100 s: the count starts again there.
        {{0, 900, 1200, false}, {100, 900, 1190, false}, {399, 900, 1190, false}, {400, 900, 1190, true}},
        // The player's camp falls at 350 s and ends a standstill already flagged.
        {{0, 900, 1200, false}, {320, 900, 1200, true}, {350, 880, 1200, false}, {649, 880, 1200, false}},
        // A camp repaired and then hurt again, but not below its low, still falls.
        {{0, 500, 1200, false}, {200, 700, 1200, false}, {400, 650, 1200, false}, {699, 650, 1200, false}},
    };
    for (std::size_t battle = 0; battle < battles.size(); ++battle) {
        StandstillWatch watch;
        for (const Look& look : battles[battle])
            EXPECT_EQ(watch.observe(look.seconds, look.playerCamp, look.enemyCamp), look.isStill)
                << "battle " << battle << " at " << look.seconds << " s";
    }
}

}  // namespace
}  // namespace lanehold
