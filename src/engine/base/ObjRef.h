#pragma once

#include <utility>

#include "engine/base/Ref.h"

namespace lanehold {

/// Holds one reference to a counted object. `T` may be incomplete wherever the holder is only declared, copied or
/// destroyed, so headers can forward-declare what they hold.
template <class T>
class ObjRef {
public:
    ObjRef() = default;
    ObjRef(std::nullptr_t) {}
    ObjRef(T* object) : object_(object), counted_(object) { retain(); }
    ObjRef(const ObjRef& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    ObjRef(ObjRef&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    ~ObjRef() {
        if (counted_) counted_->release();
    }

    /// Takes the new object before it lets go of the old one.
    ObjRef& operator=(ObjRef other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() {
        if (counted_) counted_->retain();
    }

    T* object_ = nullptr;
    Ref* counted_ = nullptr;
};

}  // namespace lanehold
