#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "pilot/Pilot.h"
#include "pilot/Watcher.h"

namespace lanehold {

/// Plays the campaign from a new profile, as `campaign` does, and stops at every screen that a player meets on the way,
/// and at every stage in mid-battle; then loses a stage of each region, for the screen of a loss, the ends of its lane
/// and the build ring at the window's edges, and pans over the map. Each stop is named after the stage and the screen:
/// "stage07-battle".
class ScreenTour {
public:
    /// A stage's battle is visited once it has run so long.
    static constexpr float kBattleSeconds = 25;

    /// Called with the screen settled, in the order met; false when it could not do its work, which fails the tour.
    using Visitor = std::function<bool(const std::string& screen)>;

    ScreenTour(Pilot& pilot, Visitor visitor) : pilot_(pilot), visitor_(std::move(visitor)) {}

    /// False when the game would not go on, or the visitor failed.
    bool take();

private:
    void watch(Moment moment);
    /// At most `most` visits of one kind for a stage.
    void visit(const std::string& kind, int most = 1, bool ofStage = true);
    void visitNow(const std::string& name);

    // Screens that a player opens of their own accord. Each comes back where it started.
    void visitHelp();
    void visitEarlyUnlock();
    void visitPause();
    /// From a battle that nobody fights, by the radar.
    void visitLaneEnds();
    /// The build ring opened on the free spots nearest each end of the lane, with the view moved to put each spot on
    /// the window's edge at that side.
    void visitRingsAtEdges();
    void visitMap();
    bool loseStage(int stage);

    Pilot& pilot_;
    Visitor visitor_;
    bool failed_ = false;
    bool hasVisitedLobbyScreens_ = false;
    bool hasPaused_ = false;
    bool isLosing_ = false;
    /// Visits made, by stage and kind.
    std::map<std::string, int> taken_;
};

/// The stage that the profile is at.
int currentStage();

}  // namespace lanehold
