#pragma once

#include <map>

#include "engine/base/ObjRef.h"
#include "engine/base/Ref.h"

namespace lanehold::stateMachine {

/// One state of one owner. It lives as long as the owner, so its fields keep their values between visits.
template <class Owner, class Value, Value kStay>
class State : public Ref {
public:
    static constexpr Value kStayValue = kStay;

    virtual bool init() { return true; }
    virtual void onEnter(float now) = 0;
    virtual void onExit() {}
    /// The state to enter next, or the stay value.
    virtual Value onTick(float /*now*/, float /*dt*/) { return kStay; }

    Owner* getOwner() const { return owner_; }
    Value getState() const { return value_; }
    void bind(Owner* owner, Value value) {
        owner_ = owner;
        value_ = value;
    }

private:
    Owner* owner_ = nullptr;
    Value value_{};
};

/// Gives the state class `Self` its `create`.
template <class Self, class Base>
class Creatable : public Base {
public:
    static Self* create() { return makeAutoreleased<Self>(); }
};

/// The end of a timed state. It is over only strictly after its end time, so every timed state lasts a frame at least.
class Deadline {
public:
    void start(float now, double seconds) { endTime_ = static_cast<float>(now + seconds); }
    bool isOver(float now) const { return endTime_ < now; }

private:
    float endTime_ = 0;
};

// An owner offers `getStateMap`, `getCurrentState` and `setCurrentState`.

/// Makes a `StateClass` the owner's state of that value.
template <class StateClass, class Owner, class Value>
void add(Owner* owner, Value value) {
    StateClass* state = StateClass::create();
    state->bind(owner, value);
    owner->getStateMap()[value] = state;
}

/// Null for a value without a state.
template <class Owner, class Value>
auto* find(Owner* owner, Value value) {
    const auto& states = owner->getStateMap();
    const auto found = states.find(value);
    return found == states.end() ? nullptr : found->second.get();
}

/// Applies no guard: entering the current state leaves and enters it again.
template <class Owner, class Value>
void enter(Owner* owner, Value value, float now) {
    auto* next = find(owner, value);
    if (!next) return;
    if (auto* current = owner->getCurrentState()) current->onExit();
    owner->setCurrentState(next);
    next->onEnter(now);
}

template <class Owner>
void tick(Owner* owner, float now, float dt) {
    auto* current = owner->getCurrentState();
    if (!current) return;
    const auto next = current->onTick(now, dt);
    if (next != current->kStayValue) enter(owner, next, now);
}

}  // namespace lanehold::stateMachine
