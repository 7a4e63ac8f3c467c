/*
 * Builds a tree of tagged values and encodes it depth first: a type character, then a raw number,
 * a counted text, or a count and the children. An object's names and children are parallel lists
 * joined by index.
 */
#include "support/Jbin.h"

#include <algorithm>
#include <cstdint>

namespace lanehold {
namespace {

template <class T>
std::string bytesOf(T value) {
    // Copies the value as it lies in memory, so numbers take the byte order of the machine.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string counted(std::size_t count) {
    return bytesOf(static_cast<std::int32_t>(count));
}

}  // namespace

Jbin::Jbin(int value) : type_('i'), payload_(bytesOf(value)) {}

Jbin::Jbin(double value) : type_('f'), payload_(bytesOf(static_cast<float>(value))) {}

Jbin::Jbin(const std::string& text) : type_('s'), payload_(counted(text.size()) + text) {}

Jbin Jbin::array(std::initializer_list<Jbin> items) {
    Jbin array;
    array.type_ = 'a';
    array.children_ = items;
    return array;
}

Jbin Jbin::object(std::initializer_list<Member> members) {
    Jbin object;
    object.type_ = 'o';
    for (const auto& [name, value] : members) object[name] = value;
    return object;
}

// The reference holds only until the next member is added, which may move the children.
Jbin& Jbin::operator[](const std::string& name) {
    type_ = 'o';
    const auto found = std::find(names_.begin(), names_.end(), name);
    if (found != names_.end()) return children_[found - names_.begin()];
    names_.push_back(name);
    return children_.emplace_back();
}

void Jbin::add(Jbin item) {
    type_ = 'a';
    children_.push_back(std::move(item));
}

std::string Jbin::encoded() const {
    if (type_ != 'a' && type_ != 'o') return type_ + payload_;
    // An object with x = 1 takes 15 bytes: 'o', count 1, length 1, "x", then 'i' and four bytes.
    std::string bytes = type_ + counted(children_.size());
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (type_ == 'o') bytes += counted(names_[i].size()) + names_[i];
        bytes += children_[i].encoded();
    }
    return bytes;
}

}  // namespace lanehold
