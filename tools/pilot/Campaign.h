#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "pilot/BattlePlayer.h"
#include "pilot/Pilot.h"
#include "pilot/Watcher.h"

namespace lanehold {

/// How the pilot plays the campaign: with or without upgrades, what it summons, at what pace, and where it stops.
struct CampaignOptions {
    bool upgrades = true;
    /// The one type to summon, once it is unlocked. Empty: any.
    std::string onlyType = {};
    /// Varies the player's pace.
    unsigned seed = 0;
    /// A slow player's hand in battle (`Tactics::secondsPerTouch`). 0: a quick one.
    float secondsPerTouch = 0;
    /// Ends the campaign in the lobby before this stage, which leaves a save to try it from. 0: never.
    int stopBefore = 0;
    Watcher watcher = {};
    /// Called in the lobby, with the gems spent, before the first try at a stage. False ends the campaign there.
    std::function<bool(int stage)> beforeStage = {};
};

/// A sensible player's way through every stage, from a new profile at launch. After a loss it replays an earlier stage
/// for its gems; before a cave, as many as the cave's stars need. A cave that those leave closed it visits after the
/// first stage won once it has opened. It stops at the first stage that it cannot win.
class Campaign {
public:
    static constexpr int kMostTries = 3;
    static constexpr int kMostReplays = 5;

    /// Prints a row for each stage to `out`, which may be null.
    Campaign(Pilot& pilot, CampaignOptions options, std::FILE* out = nullptr);

    /// False when the game would not go on, which a lost battle is not.
    bool play();
    int getStagesWon() const { return stagesWon_; }
    /// Whether the way reached the stage that the options stop before, which leaves the save as it was before it.
    bool hasStopped() const { return hasStopped_; }

private:
    enum class Outcome { Won, Lost, Stuck };

    /// Spends the gems and plays the stage until it is won or the tries run out; nothing where the options stop.
    std::optional<Outcome> enter(int stage);
    Outcome conquer(int stage);
    Outcome earnStarsFor(int cave);
    Outcome replay(int stage);
    bool spendGems(int stage);
    Tactics handicap(Tactics tactics) const;
    std::optional<BattleReport> playBattle(int stage, const Tactics& tactics);

    Pilot& pilot_;
    CampaignOptions options_;
    std::FILE* out_;
    int stagesWon_ = 0;
    bool hasStopped_ = false;
    int replays_ = 0;
    /// Stages lost in a replay for all their stars, which are replayed for those that keep the army whole.
    std::set<int> lostForStars_;
    unsigned battles_ = 0;
};

/// The `campaign` command. False for a stuck game or a failed assertion, and for a loss without a handicap.
bool runCampaign(const PilotSettings& settings, const CampaignOptions& options, std::FILE* out);
/// The `battle` command, for balancing: one stage from the settings' save, with a sketch of the lane every few seconds.
/// Of the options it takes the seed and the hand.
/// With a `shotsFolder`, also a picture of the screen every few seconds of play.
bool runBattle(PilotSettings settings, int stage, bool forStars, const CampaignOptions& options,
               const std::string& shotsFolder, std::FILE* out);
/// `campaign --idle`: each stage in a process of its own, from the save that the plain run had before it, by a player
/// who does not fight. False when that wins any stage but the first. The calling process must not have flown a pilot.
bool runIdleCampaign(const PilotSettings& settings, const CampaignOptions& options, std::FILE* out);

}  // namespace lanehold
