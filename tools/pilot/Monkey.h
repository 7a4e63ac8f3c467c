#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/base/Geometry.h"
#include "pilot/Pilot.h"

namespace lanehold {

/// How long the monkey plays, and with what seed and patience.
struct MonkeyOptions {
    unsigned seed = 0;
    /// The run ends once the game has been stepped so often since launch.
    long frames = 0;
    /// How long plain play may take to bring a usable lobby back after a burst.
    float patienceSeconds = 900;
    /// Called before each burst, with its number from 0. Lets a test plant a fault.
    std::function<void(int burst)> beforeBurst = {};
};

/// What a monkey run found: how far it got, how often the game stuck or asserted, and the first of each.
struct MonkeyReport {
    long frames = 0;
    int stuck = 0;
    int assertions = 0;
    /// What ended the run; empty while everything holds.
    std::string failure = {};
    long failedAt = 0;
    /// A failed assertion does not end the run; this is the first.
    std::string firstAssertion = {};
    long firstAssertionAt = 0;
    /// Frames on each kind of screen, to show what the input reached.
    std::map<std::string, long> framesOn = {};
};

/// Hostile input in bursts: taps on the controls and anywhere, double taps, holds, drags, two fingers, cancels, the
/// back key, the background, long frames and jumps of the wall clock, whatever is on the screen. It never presses back
/// where that would quit. After each burst, plain play must bring back a lobby that opens a briefing, or the game is
/// stuck. Throughout, the gems stay at 0 or more, the saved progress never shrinks and the lanes' grids hold their
/// units. Everything follows from the seed, so the seed and the frame of a failure repeat it.
class Monkey {
public:
    Monkey(Pilot& pilot, MonkeyOptions options);

    /// From launch, until the frames are used up or the first failure.
    MonkeyReport play();

private:
    using Progress = std::map<std::string, int>;

    void prepareProfile();
    void burst();
    void act();
    void tapControl();
    void tapAnywhere();
    void doubleTap();
    void tapAt(Vec2 point);
    void hold();
    void dragAnywhere();
    void twoFingers();
    void cancelTouch();
    void pressBackIfSafe();
    void visitBackground();
    void longFrame();
    void jumpWallClock();

    bool recover();
    void takePlainStep();
    void leaveBattle();
    bool isLobbyUsable();

    /// Steps, and checks after each frame.
    void run(float seconds);
    void step(float dt = Pilot::kFrameTime);
    bool isDone() const;
    void check();
    void checkSavedProgress();
    void fail(const std::string& what);

    Vec2 aControl();
    Vec2 anywhere();
    float seconds(float least, float most);
    int chance(int outOf) { return static_cast<int>(random_() % static_cast<unsigned>(outOf)); }

    Pilot& pilot_;
    MonkeyOptions options_;
    std::mt19937 random_;
    MonkeyReport report_;
    Progress savedProgress_;
    long lastProgressCheck_ = 0;
    int assertionsBefore_ = 0;
};

/// The `monkey` command. Without a size of its own, the seed chooses one.
bool runMonkey(PilotSettings settings, bool sizeGiven, const MonkeyOptions& options, std::FILE* out);

}  // namespace lanehold
