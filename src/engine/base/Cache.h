#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/ObjRef.h"

namespace lanehold {

/// Counted objects by name.
template <class T>
class Cache {
public:
    using Entries = std::map<std::string, ObjRef<T>, std::less<>>;

    /// Never loads.
    T* find(std::string_view key) const {
        const auto entry = entries_.find(key);
        return entry == entries_.end() ? nullptr : entry->second.get();
    }

    /// Replaces an earlier entry. Null is not stored.
    T* add(std::string key, T* object) {
        if (object) entries_.insert_or_assign(std::move(key), object);
        return object;
    }

    const Entries& entries() const { return entries_; }

    /// Drops the entry; whoever else holds the object keeps it.
    void remove(std::string_view key) {
        if (const auto entry = entries_.find(key); entry != entries_.end()) entries_.erase(entry);
    }

    /// Drops what nothing else holds.
    void removeUnused() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    }

    void clear() { entries_.clear(); }

private:
    Entries entries_;
};

}  // namespace lanehold
