#pragma once

#include <functional>

namespace lanehold {

/// What is on the screen, settled and not yet touched, when a watcher is called.
enum class Moment {
    Lobby,
    Briefing,
    Selection,
    Tutorial,  ///< A line of the tutorial's talk, or one of its pointers.
    Talk,      ///< A line of the story.
    Fight,     ///< The running battle, a few times a second.
    Ring,
    SlotMachine,
    Unlock,
    Result,
    Upgrade,  ///< The level-up screen, with the row chosen that is about to be bought.
    FinishCooldown,
};

/// Looks over a player's shoulder, to take pictures or to measure. It may step the game, but must leave it on the
/// screen where it found it. The stage is `PlayerInfo`'s current one.
using Watcher = std::function<void(Moment)>;

inline void notify(const Watcher& watcher, Moment moment) {
    if (watcher) watcher(moment);
}

}  // namespace lanehold
