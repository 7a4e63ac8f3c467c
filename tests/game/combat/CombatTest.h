#pragma once

#include <string>

#include "game/config/StarEvaluationConfig.h"
#include "game/support/LaneTest.h"

namespace lanehold {

/// A lane with what the tests of traps, bullets and effects share.
class CombatTest : public LaneTest {
protected:
    /// Wakes and strikes two tiles to either side, taking 10 health from one unit without moving it: 0.15 s after
    /// waking, and then not again for a minute.
    TrapConfig& defineStriker(const std::string& name);
    /// Tints with that colour for a second.
    AttachEffect& defineTint(const std::string& name, Color3 color);
    /// An enemy that stands still, with 100 health.
    Monster* post(float x, TeamType team = TT_Enemy) { return spawn(dummy, team, x); }

    using LaneTest::runUntil;
    [[nodiscard]] bool runUntil(const Trap* trap, TrapState state, float seconds = 10);
    /// Starts a star condition of that type, whose progress `starProgress` then reads.
    void watchStar(StarConditionType type);
    static int starProgress();
    /// The name of the animation on a track of the skeleton, or nothing.
    static std::string clipOf(const SkeletonWrapper* skeleton, int track);

    MonsterConfig& dummy = defineDummy("dummy");
};

}  // namespace lanehold
