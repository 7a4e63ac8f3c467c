#pragma once

#include <array>
#include <optional>
#include <random>

#include "game/config/LevelAttributeConfig.h"
#include "pilot/Commander.h"
#include "pilot/Tactics.h"
#include "pilot/Watcher.h"

namespace lanehold {

class Pilot;

/// How one stage went for the pilot: the outcome, the stars, the time, and what was won.
struct BattleReport {
    bool won = false;
    int stars = 0;
    /// Whether each of the three conditions was met.
    std::array<bool, kStarConditions> conditions{};
    float seconds = 0;
    int campHealthPercent = 0;
    int gemsWon = 0;
    int mostUnitsAlive = 0;
};

/// Plays one battle by touches, at a person's pace: it follows the tutorials, reads the talks, makes the selection and
/// answers the slot machine, and leaves the fighting to a `Commander`. A slow hand answers these at its own pace too.
class BattlePlayer {
public:
    /// A battle that has no result after so many seconds of fighting is given up.
    static constexpr float kPatienceSeconds = 600;

    /// The seed varies the player's pace, and with it the whole battle.
    BattlePlayer(Pilot& pilot, const Tactics& tactics, Watcher watcher = {}, unsigned seed = 0);

    /// From the lobby, through the battle, back to the lobby. Nothing when the game would not go on.
    std::optional<BattleReport> play(int stage);

    // The steps of `play`, for whoever starts the stage or stops on the way.

    /// Answers what holds the battle up, or else makes one move; a fraction of a second passes.
    void takeTurn();
    /// Takes turns until the result shows or the battle has run so long. False when the game would not go on.
    bool fight(float untilSeconds = kPatienceSeconds);
    /// From the result, past its announcements, or from a running battle, through the pause screen.
    bool leave();
    BattleReport report() const;

    static bool isOver();

private:
    /// Whether a talk, a pointer or a window waits for an answer.
    static bool isHeldUp();
    bool readTalk();
    bool followPointer();
    bool makeSelection();
    bool answerSlotMachine();
    bool closeAnnouncements();

    Pilot& pilot_;
    Tactics tactics_;
    Watcher watcher_;
    Commander commander_;
    std::minstd_rand pace_;
    int mostUnitsAlive_ = 0;
};

}  // namespace lanehold
