#pragma once

namespace lanehold {

/// What the engine tells the program that runs on it.
class Application {
public:
    virtual ~Application() = default;

    /// Once, when the platform is ready. False gives up.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    /// After the last frame, whatever ended the run, while the scene is still there.
    virtual void onQuit() = 0;
};

}  // namespace lanehold
