/*
 * Setters for the shared sound flags, and a private test-mode latch that nothing resets before the
 * program ends.
 */
#include "game/shell/Switches.h"

namespace lanehold {
namespace {

bool testMode = false;

}  // namespace

void setMusicOpen(bool open) {
    isHaveMusic = open;
}

void setEffectSoundOpen(bool open) {
    isHaveEffect = open;
}

void setTestMode(bool enter) {
    if (enter) testMode = true;
}

bool getTestMode() {
    return testMode;
}

}  // namespace lanehold
