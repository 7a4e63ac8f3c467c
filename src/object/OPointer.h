#pragma once

#include <utility>

namespace oo {

/// Holds one reference to an `OUnknown`.
template <class T>
class OPointer {
public:
    OPointer() = default;
    OPointer(T* object) : object_(object) {
        if (object_) object_->addRef();
    }
    OPointer(const OPointer& other) : OPointer(other.object_) {}
    OPointer(OPointer&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~OPointer() {
        if (object_) object_->release();
    }

    /// Takes the new object before it lets go of the old one.
    OPointer& operator=(OPointer other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    operator T*() const { return object_; }
    T* operator->() const { return object_; }
    T* pointer() const { return object_; }
    /// For archive readers, which replace the object in place and keep the counts right themselves.
    T*& pointerRef() { return object_; }

    /// Lets go without destroying, even when this was the last reference.
    T* detach() {
        if (object_) object_->decRef();
        return std::exchange(object_, nullptr);
    }

private:
    T* object_ = nullptr;
};

/// A new `T` in its first holder.
template <class T, class... Args>
OPointer<T> makeObject(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

}  // namespace oo
