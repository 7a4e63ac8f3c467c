#pragma once

namespace lanehold {

/// A speed that dies away, by a factor and by friction, to exactly 0.
class Damper {
public:
    /// `base` is what is left of the speed after 1/60 s; `friction` is in units per second squared.
    void init(float speed, float time, float base, float friction);
    void update(float time, float dt);

    float getCurSpeed() const { return speed_; }
    void setCurSpeed(float /*time*/, float speed) { speed_ = speed; }

private:
    float speed_ = 0;
    float factor_ = 0;
    float friction_ = 0;
};

/// An offset that a damped spring pulls back to 0, where it stops after a set number of swings.
class SpringShake {
public:
    /// `base` is what is left of the velocity after 1/60 s. Leaves a running spring running.
    void init(float k, float base, float threshold, int swings);
    void start(float offset, float velocity);
    void resetValue();
    void update(float dt);

    float getCurrentValue() const { return value_; }

private:
    float k_ = 0;
    float damping_ = 0;
    float threshold_ = 0;
    int swings_ = 0;
    float value_ = 0;
    float velocity_ = 0;
    int swingsLeft_ = 0;
};

/// Scrolling along one axis: a released drag glides on, and beyond the ends of the range the view follows at a tenth
/// and springs back. Times are seconds on the caller's clock.
class DragRangeLimiter {
public:
    DragRangeLimiter() { reset(); }
    virtual ~DragRangeLimiter() = default;

    void reset();
    void initRange(float minValue, float maxValue);

    /// The position to show.
    float getCurValue() const;
    void setCurValue(float value) { value_ = value; }

    void startDrag(float now);
    /// `offset` is the finger's distance from where the drag began.
    void dragMove(float now, float offset);
    void stopDrag(float now);
    /// One frame of gliding and springing, between drags.
    void update(float now, float dt);

private:
    bool isBelowRange() const;
    bool isAboveRange() const;
    void sampleSpeed(float now, float offset);
    void springBackTo(float end);

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 0;
    float speed_ = 0;
    float dragStartValue_ = 0;
    float lastSampleOffset_ = 0;
    float lastSampleTime_ = 0;
    Damper damper_;
    SpringShake spring_;
};

}  // namespace lanehold
