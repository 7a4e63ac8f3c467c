#pragma once

namespace lanehold {

/// The wait between two upgrades of one tab (`UpgradeTab`). It is an end time on the wall clock, kept in the profile,
/// so it runs on while the game is closed. Nothing here saves the profile.
namespace upgradeCooldown {

/// 0 once it is over. Never more than the whole wait: an end further ahead, which a clock that ran ahead of this one
/// set, is brought back to the whole wait from now.
long secondsLeft(int tab);
void start(int tab, int seconds);
void finish(int tab);
/// The gems that end it now.
int finishPrice(int tab);

}  // namespace upgradeCooldown
}  // namespace lanehold
