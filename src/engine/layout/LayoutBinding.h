#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <source_location>
#include <string_view>

#include "engine/base/ObjRef.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlEvent.h"

namespace lanehold {

class Action;

/// A node that a layout offers to its root under a member name. Each `to` answers whether the name was that one, so
/// that they chain with `||`. A node of the wrong type or an index out of range is not stored and fails a soft
/// assertion. The field's type must be complete where `to` is called.
class MemberBinding {
public:
    using Where = std::source_location;

    MemberBinding(std::string_view name, Node* node) : name_(name), node_(node) {}

    std::string_view name() const { return name_; }
    Node* node() const { return node_; }

    /// Binds "name" to a `T*` or an `ObjRef<T>`.
    template <class Field>
    bool to(std::string_view name, Field& field, Where where = Where::current()) const {
        if (name != name_) return false;
        store(field, where);
        return true;
    }

    /// Binds "name:2" to `fields[2]`.
    template <class Field, std::size_t Count>
    bool to(std::string_view name, std::array<Field, Count>& fields, Where where = Where::current()) const {
        const std::optional<int> index = indexAfter(name);
        if (index && isWithin(*index, Count, where)) store(fields[static_cast<std::size_t>(*index)], where);
        return index.has_value();
    }

    /// Binds "name:2" to one piece of `slots[2]`: `member.to("lv", slots_, &Slot::levelLabel)`.
    template <class Slot, std::size_t Count, class Field>
    bool to(std::string_view name, std::array<Slot, Count>& slots, Field Slot::*piece,
            Where where = Where::current()) const {
        const std::optional<int> index = indexAfter(name);
        if (index && isWithin(*index, Count, where)) store(slots[static_cast<std::size_t>(*index)].*piece, where);
        return index.has_value();
    }

private:
    template <class T>
    void store(T*& field, Where where) const {
        if (T* typed = checked<T>(where)) field = typed;
    }

    template <class T>
    void store(ObjRef<T>& field, Where where) const {
        if (T* typed = checked<T>(where)) field = typed;
    }

    template <class T>
    T* checked(Where where) const {
        T* typed = dynamic_cast<T*>(node_);
        if (!typed) reportWrongType(where);
        return typed;
    }

    std::optional<int> indexAfter(std::string_view name) const;
    bool isWithin(int index, std::size_t count, Where where) const;
    void reportWrongType(Where where) const;

    std::string_view name_;
    Node* node_ = nullptr;
};

/// A named number that a layout offers to its root.
class PropertyBinding {
public:
    PropertyBinding(std::string_view name, float value) : name_(name), value_(value) {}

    bool to(std::string_view name, float& field) const {
        if (name == name_) field = value_;
        return name == name_;
    }

private:
    std::string_view name_;
    float value_ = 0;
};

/// What a handler name in a layout stands for; empty when the name is unknown. A menu item sends itself and
/// `UpInside`, a control button itself and what happened to it, a timeline the layout's root and `UpInside`.
using LayoutHandler = std::function<void(Node* sender, ControlEvent event)>;

/// What the root of a layout implements to receive the layout's members, numbers, buttons and timeline calls.
class LayoutTarget {
public:
    virtual ~LayoutTarget() = default;

    /// Called once the node is complete, children included. False: the name is not one of this class's.
    virtual bool bindMember(const MemberBinding&) { return false; }
    virtual bool bindProperty(const PropertyBinding&) { return false; }

    virtual LayoutHandler resolveMenuHandler(std::string_view) { return {}; }
    virtual LayoutHandler resolveControlHandler(std::string_view) { return {}; }

    /// Asked for every call key each time its timeline starts.
    virtual LayoutHandler resolveTimelineCall(std::string_view) { return {}; }
    /// Asked next when that gave nothing: an instant action to run at the key, or null.
    virtual Action* resolveTimelineCallback(const char*) { return nullptr; }
};

}  // namespace lanehold
