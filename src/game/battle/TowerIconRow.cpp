/*
 * Builds the icons of the battle's traps, gives them places on the screen and keeps their looks in
 * step with the traps. An icon is loaded with its trap and lock, put beside its slot, and set into
 * the slot by the next `tick`. A change of lock is met by loading a new icon into the same entry,
 * which leaves its place untouched.
 */
#include "game/battle/TowerIconRow.h"

#include "engine/scene/Director.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/TrapUnlocks.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapFSM.h"
#include "game/config/TrapConfig.h"
#include "game/hud/InGameTowerIcon.h"
#include "game/shell/UIManager.h"

namespace lanehold {
namespace {

constexpr int kIconZ = 101;
constexpr int kSlotCount = 5;
constexpr float kFirstSlotFromCentre = -250;
constexpr float kSlotSpacing = 100;
constexpr float kSlotY = 500;
/// A new icon appears this far out from its slot: to the left for the first slots, to the right for the rest.
constexpr float kEntryOffset = 50;
constexpr int kSlotsEnteringFromLeft = 3;

// The charge must be greater than this, so 0.9995 already reads as ready.
constexpr float kFullCharge = 0.999f;

constexpr const char* kDefaultOverlay = "texture/InGame.pkg/lightningDark.png";
constexpr const char* kOpenBarrack = "texture/InGame.pkg/barrackLight.png";
constexpr const char* kClosedBarrack = "texture/InGame.pkg/barrackDark.png";

/// Only a building that the player sets off by a tap has a charge to watch, and a choice to make on the lane.
bool isTouchUsed(const TrapConfig& config) {
    return config.manual.bEnable || config.undead.bEnable || config.buff.bEnable;
}

// The order of the tests matters: a lock hides everything else, and a trap at work shows that even
// while it is the chosen one. A trap without a current state counts as waiting.
InGameTowerIcon::Look lookOf(const InGameTowerIcon& icon) {
    using Look = InGameTowerIcon::Look;
    const Trap* trap = icon.getMyTrap();
    if (icon.isLocked() || !isTouchUsed(*trap->getConfig())) return Look::Charging;
    const TrapFSM::StateBase* current = trap->getCurrentState();
    const TrapState state = current ? current->getState() : TS_Waiting;
    if (state == TS_ManualTempTrap || state == TS_ManualDeadCall) return Look::AtWork;
    const RoadLevelLayer* battle = RoadLevelLayer::shared();
    if (state == TS_ManualWait || (battle && battle->getCurrentOperateTrapID() == trap->getID())) return Look::Chosen;
    return trap->getEnergy() > kFullCharge ? Look::Ready : Look::Charging;
}

}  // namespace

void TowerIconRow::add(const std::string& id, Trap* trap) {
    InGameTowerIcon* icon = trap ? loadIcon(trap) : nullptr;
    if (!icon) return;
    // The old icon goes only after the new one has loaded, so a failed load leaves the row as it
    // was.
    remove(id);
    Entry& entry = entries_[id];
    entry.icon = icon;
    takeSlot(entry);
}

InGameTowerIcon* TowerIconRow::loadIcon(Trap* trap) {
    auto* icon = UIManager::shared()->load<InGameTowerIcon>("ccb/InGameTowerIcon.ccbi");
    if (!icon) return nullptr;

    const TrapConfig& config = *trap->getConfig();
    if (!config.progressLightPath.empty()) icon->setImagePath(config.progressLightPath);
    icon->initProgress(config.progressDarkPath.empty() ? kDefaultOverlay : config.progressDarkPath);
    icon->setMyTrap(trap);
    icon->hideTriangles();
    if (isTrapLocked(trap->getUpgradeID())) icon->setLocked();
    layer_.addChild(icon, kIconZ);
    return icon;
}

// On a screen 1000 wide, slot 0 has its home at 250 and its icon starts at 200, while slot 3 has
// 550 and starts at 600. Once five slots are taken, an icon gets no home and `tick` does not place
// it.
void TowerIconRow::takeSlot(Entry& entry) {
    if (slotsTaken_ == kSlotCount) return;
    const int slot = slotsTaken_++;
    entry.home = Vec2{winSize().width / 2 + kFirstSlotFromCentre + kSlotSpacing * static_cast<float>(slot), kSlotY};
    setTowerIconPos(*entry.home + Vec2{slot < kSlotsEnteringFromLeft ? -kEntryOffset : kEntryOffset, 0}, entry.icon);
}

// The slot stays counted as taken; only `clear` starts the count again.
void TowerIconRow::remove(const std::string& id) {
    layer_.removeChild(find(id));
    entries_.erase(id);
}

void TowerIconRow::clear() {
    for (const auto& [id, entry] : entries_) layer_.removeChild(entry.icon);
    entries_.clear();
    slotsTaken_ = 0;
}

void TowerIconRow::refreshLocks() {
    for (auto& [id, entry] : entries_) {
        Trap* trap = entry.icon->getMyTrap();
        if (entry.icon->isLocked() == isTrapLocked(trap->getUpgradeID())) continue;
        if (InGameTowerIcon* fresh = loadIcon(trap)) {
            layer_.removeChild(entry.icon);
            // The entry keeps its home, so the next `tick` puts the new icon where the old one
            // stood.
            entry.icon = fresh;
        }
    }
}

void TowerIconRow::tick() {
    for (const auto& [id, entry] : entries_) {
        Trap* trap = entry.icon->getMyTrap();
        if (trap->getConfig()->barrack.bEnable) {
            entry.icon->setImagePath(trap->getBarrackInfo().getOpen() ? kOpenBarrack : kClosedBarrack);
        }
        entry.icon->showLook(lookOf(*entry.icon));
        // Homes are screen points, so they are converted afresh each time and the icons hold still
        // on the screen even if the layer moves.
        if (entry.home) setTowerIconPos(*entry.home, entry.icon);
    }
}

InGameTowerIcon* TowerIconRow::find(const std::string& id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : found->second.icon.get();
}

void TowerIconRow::setTowerIconPos(Vec2 screenPoint, InGameTowerIcon* icon) const {
    icon->setPosition(layer_.convertToNodeSpace(screenPoint));
}

}  // namespace lanehold
