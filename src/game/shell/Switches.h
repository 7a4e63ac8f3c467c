#pragma once

#include <sys/time.h>

namespace lanehold {

/// The player's two settings. They are not saved: every launch starts from what the host reports.
inline bool isHaveMusic = true;
inline bool isHaveEffect = true;

/// The moment of launch.
inline timeval appBeginTime{};

void setMusicOpen(bool open);
void setEffectSoundOpen(bool open);

/// Test mode can only be entered: `false` leaves it as it is.
void setTestMode(bool enter);
bool getTestMode();

}  // namespace lanehold
