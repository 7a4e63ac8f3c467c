#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/ObjRef.h"

namespace lanehold {

/// The value under a key, or null.
template <class Map>
const typename Map::mapped_type* findValue(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The record held under a key, or null.
template <class Key, class Record>
Record* findRecord(const std::map<Key, ObjRef<Record>>& registry, const std::type_identity_t<Key>& key) {
    const ObjRef<Record>* holder = findValue(registry, key);
    return holder ? holder->get() : nullptr;
}

/// The record that a cell names. An empty cell names none, even when a blank row was filed under the empty name.
template <class Record>
Record* findLink(const std::map<std::string, ObjRef<Record>>& registry, const std::string& name) {
    return name.empty() ? nullptr : findRecord(registry, name);
}

/// The item at a position counted from 0, or null.
template <class T>
const T* itemAt(const std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

/// The item of a level counted from 1, or null.
template <class T>
const T* itemAtLevel(const std::vector<T>& levels, int level) {
    return level >= 1 ? itemAt(levels, level - 1) : nullptr;
}

/// A field of a record that may be missing.
template <class Record, class Field, class Owner>
Field fieldOr(const Record* record, Field Owner::*field, std::type_identity_t<Field> fallback = {}) {
    return record ? record->*field : fallback;
}

/// What a query that returns a reference answers when it finds nothing.
inline const std::string& noText() {
    static const std::string empty;
    return empty;
}

}  // namespace lanehold
