#pragma once

#include "game/lobby/MapMarker.h"

namespace lanehold {

/// A level's flag on the map. It opens when the progress reaches the level.
class FlagShow : public MapMarker {
public:
    static FlagShow* create() { return makeAutoreleased<FlagShow>(); }

    int getBigLevel() const override { return getTag() / kTagsPerChapter; }

    /// The look of the level to play next: a banner of its own and no stars. It lasts until the next refresh.
    void showAsCurrent();
    /// Plays the timeline that presents as many stars as the flag shows.
    void playStars();

private:
    void showProgress(const PlayerInfo& profile) override;
};

}  // namespace lanehold
