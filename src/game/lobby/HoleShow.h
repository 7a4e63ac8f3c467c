#pragma once

#include "game/lobby/MapMarker.h"

namespace lanehold {

/// The way to a level of the first chapter that opens at a total of stars, whatever the progress. The last digit of its
/// tag, 1 to 5, picks the total; with any other digit it stays shut.
class HoleShow : public MapMarker {
public:
    static HoleShow* create() { return makeAutoreleased<HoleShow>(); }

    int getBigLevel() const override { return 1; }

private:
    void showProgress(const PlayerInfo& profile) override;
};

}  // namespace lanehold
