#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "pilot/Pilot.h"
#include "pilot/Watcher.h"

namespace lanehold {

/// Plays the campaign from a new profile, as `campaign` does, and saves a picture of every screen that a player meets
/// on the way, and of every stage in mid-battle; then loses a stage of each region, for the screen of a loss and the
/// ends of its lane, and pans over the map. Pictures are numbered in the order taken and named after the stage and the
/// screen: "042-stage07-battle.png".
class Shots {
public:
    /// A stage's battle is taken once it has run so long.
    static constexpr float kBattleSeconds = 25;

    /// `folder` exists and ends in "/".
    Shots(Pilot& pilot, std::string folder) : pilot_(pilot), folder_(std::move(folder)) {}

    /// False when the game would not go on, or a picture could not be saved.
    bool take();
    int count() const { return count_; }

private:
    void watch(Moment moment);
    /// At most `most` pictures of one kind for a stage.
    void save(const std::string& kind, int most = 1, bool ofStage = true);
    bool saveNow(const std::string& name);

    // Screens that a player opens of their own accord. Each comes back where it started.
    void visitHelp();
    void visitEarlyUnlock();
    void visitPause();
    /// From a battle that nobody fights, by the radar.
    void visitLaneEnds();
    void visitMap();
    bool loseStage(int stage);

    Pilot& pilot_;
    std::string folder_;
    int count_ = 0;
    bool failed_ = false;
    bool hasVisitedLobbyScreens_ = false;
    bool hasPaused_ = false;
    bool isLosing_ = false;
    /// Pictures taken, by stage and kind.
    std::map<std::string, int> taken_;
};

/// The `shots` command: pictures into `folder`, made if need be.
bool runShots(PilotSettings settings, const std::string& folder, std::FILE* out);

}  // namespace lanehold
