/*
 * Plays a recording through a fresh pilot and succeeds only if it reaches its end with no failed
 * assertion.
 */
#include "pilot/Replay.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/battle/TouchQueue.h"

namespace lanehold {
namespace {

/// Longer than any recording that a check makes.
constexpr float kLongestReplaySeconds = 4 * 3600;

}  // namespace

bool runReplay(const PilotSettings& settings, int drawEvery, std::FILE* out) {
    Pilot pilot(settings);
    // The pilot's constructor has already tried to start the replay.
    if (!isReplay()) {
        std::fprintf(stderr, "lanehold-pilot: %s is no recording\n", settings.replayFile.c_str());
        return false;
    }
    long frames = 0;
    const bool ended = pilot.runUntil(
        [&] {
            // With drawEvery at 3, checks 3, 6 and 9 draw; at 0 nothing is drawn or counted.
            if (drawEvery > 0 && ++frames % drawEvery == 0) Director::shared().drawScene();
            return !isReplay();
        },
        kLongestReplaySeconds);
    std::fprintf(out, "ended=%s assertions=%d\n", ended ? "yes" : "no", failedAssertionCount());
    return ended && failedAssertionCount() == 0;
}

}  // namespace lanehold
