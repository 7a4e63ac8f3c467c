#pragma once

#include "engine/scene/Application.h"

namespace lanehold {

/// Where the engine enters the game.
class GameApplication : public Application {
public:
    bool onLaunch() override;
    /// A battle goes to its pause screen and stays there after the return.
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onQuit() override;
};

}  // namespace lanehold

/// For a host: records the touch queue into a file of that name in the writable folder.
extern "C" void startRecordIOS(const char* name);
extern "C" void stopRecordIOS();
