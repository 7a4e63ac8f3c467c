#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"

namespace lanehold {

class InGameTowerIcon;
class Node;
class Trap;

/// The icons through which the player works the traps, keyed and visited by trap id as text.
/// The first five of a battle get a slot; a slot is never given twice.
class TowerIconRow {
public:
    explicit TowerIconRow(Node& layer) : layer_(layer) {}

    void add(const std::string& id, Trap* trap);
    void remove(const std::string& id);
    void clear();
    /// Rebuilds in place the icons whose lock no longer agrees with the profile.
    void refreshLocks();
    /// Keeps the icons in their slots and the barracks' pictures true to their gates.
    void tick();

    InGameTowerIcon* find(const std::string& id) const;

    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& [id, entry] : entries_) visit(entry.icon.get());
    }

private:
    /// One building's icon, and its place in the row.
    struct Entry {
        ObjRef<InGameTowerIcon> icon;
        /// On the screen; none without a slot.
        std::optional<Vec2> home;
    };

    InGameTowerIcon* loadIcon(Trap* trap);
    void takeSlot(Entry& entry);
    void setTowerIconPos(Vec2 screenPoint, InGameTowerIcon* icon) const;

    Node& layer_;
    std::map<std::string, Entry> entries_;
    int slotsTaken_ = 0;
};

}  // namespace lanehold
