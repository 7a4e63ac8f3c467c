#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/shell/GameApplication.h"
#include "platform/HeadlessPlatform.h"
#include "platform/TemporaryFolder.h"

namespace lanehold {

/// How the pilot starts the game: its screen and drawing, its folders, and a record or replay.
struct PilotSettings {
    Size pixels = View::kDefaultDesignSize;
    HeadlessPlatform::Drawing drawing = HeadlessPlatform::Drawing::Null;
    /// For offscreen drawing; empty: the plain one.
    HeadlessPlatform::RendererMaker makeRenderer = {};
    /// Holds "Resources". Empty: the executable's folder.
    std::string dataFolder = {};
    /// Empty: a fresh temporary folder.
    std::string saveFolder = {};
    /// A given folder's times are those of the real clock: the pilot moves them onto its own clock when it reads the
    /// profile and back at every save. False for a copy of a folder in the middle of a pilot's run.
    bool isSaveOnTheRealClock = true;
    /// The file to record into, or to replay, from launch.
    std::string recordFile = {};
    std::string replayFile = {};
    /// Where the profile in memory is written as XML when the pilot quits. Empty: nowhere.
    std::string profileFile = {};
    /// The music and the effect switch at launch.
    bool sound = true;
};

/// The real game, launched without a window and run as fast as it will go. Whoever flies it may read any state but acts
/// only by touches and keys. The game is full of singletons, so a process has one pilot in its life.
class Pilot : public HeadlessPlatform {
public:
    explicit Pilot(const PilotSettings& settings = {});
    /// Quits as closing the window does.
    ~Pilot();

    /// Steps until `done` answers true; false when `seconds` ran out first.
    bool runUntil(const std::function<bool()>& done, float seconds);
    void back() { hitKey(Key::Back); }
    void goToBackground();
    void comeToForeground() { game_.onEnterForeground(); }

private:
    std::string profileFile_;
    bool isOnTheRealClock_ = false;
    std::optional<TemporaryFolder> temporarySaves_;
    GameApplication game_;
};

/// Runs `job` in a child process, for a pilot of its own, and answers its exit status; `failed` when it did not exit.
int runInOwnProcess(int failed, const std::function<int()>& job);

}  // namespace lanehold
