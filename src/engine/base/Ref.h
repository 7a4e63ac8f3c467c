#pragma once

#include <memory>
#include <utility>

#include "engine/base/NonCopyable.h"

namespace lanehold {

/// Base of everything the engine shares by counting. An object is born with one reference, its maker's.
class Ref : NonCopyable {
public:
    virtual ~Ref() = default;

    void retain() { ++referenceCount_; }
    /// Destroys the object when this was the last reference.
    void release();
    /// Gives one reference to the pool, which drops it at the end of the frame.
    void autorelease();
    int referenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    int referenceCount_ = 1;
};

/// Drops every reference given to `autorelease`. The director calls it after drawing, never inside a step.
void drainAutoreleasePool();

/// The body of every `create()`: builds a `T`, hands the arguments to its `init` (or to its constructor when it has no
/// such `init`) and returns it autoreleased. Null when `init` fails.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    std::unique_ptr<T> object;
    if constexpr (requires { object->init(std::forward<Args>(args)...); }) {
        object = std::make_unique<T>();
        if (!object->init(std::forward<Args>(args)...)) return nullptr;
    } else {
        object = std::make_unique<T>(std::forward<Args>(args)...);
    }
    object->autorelease();
    return object.release();
}

}  // namespace lanehold
