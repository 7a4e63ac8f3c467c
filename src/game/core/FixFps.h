#pragma once

namespace lanehold {

/// Turns irregular frame times into steps of a fixed length.
class FixFps {
public:
    virtual ~FixFps() = default;

    /// The next `tick` starts the clock afresh and takes no step.
    void init() { restart_ = true; }

    /// Calls `callback(stepTime, step)` for each step that is due, at most ten times; later ticks catch up the rest.
    template <class Callback>
    void tick(float now, Callback&& callback) {
        if (restart_) {
            lastTime_ = now;
            restart_ = false;
        }
        for (int taken = 0; taken < kMaxStepsPerTick && lastTime_ + kStep < now; ++taken) {
            lastTime_ += kStep;
            callback(lastTime_, kStep);
        }
    }

private:
    static constexpr float kStep = 0.01f;
    static constexpr int kMaxStepsPerTick = 10;

    bool restart_ = true;
    float lastTime_ = 0;
};

}  // namespace lanehold
