/*
 * Runs a picker made of two independent halves, each with a table of offers, a row of slots and a
 * lineup holding what is chosen. A tap on a cell or on a filled slot changes that half's lineup,
 * after which its slots are redrawn and its table is reloaded. The layout binding supplies the
 * frames, `postLoaded` fills the lineups from the profile, `initTable` builds the tables in the
 * frames, and `setShow` brings both halves up to date. The continue button stores both lineups and
 * starts the battle, but only if neither is empty.
 */
#include "game/hud/shoudongxuanze.h"

#include <cstddef>
#include <initializer_list>

#include "engine/scene/Sprite.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/core/ResourceManager.h"
#include "game/hud/HandySelectCell.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/AnalyticsManager.h"

namespace lanehold {
namespace {

using Side = shoudongxuanze::Side;

constexpr float kTableMargin = 10;
constexpr int kSlotIconTag = 555;
constexpr int kCancelMarkTag = 444;
constexpr float kCancelMarkY = 10;

// Cells are built from the lineup, so a changed selection or padlock shows only after a reload.
// The offset is put back afterwards to keep the player's place in the row. A side whose frame was
// not bound has no table and is skipped.
void reloadInPlace(const Side& side) {
    if (!side.table) return;
    const Vec2 offset = side.table->getContentOffset();
    side.table->reloadData();
    side.table->setContentOffset(offset);
}

/// The first use of a slot gives it its icon and its cancel mark.
Sprite& iconOf(Sprite& slot) {
    // The cast relies on this tag being given only to the Sprite made below.
    if (Node* icon = slot.getChildByTag(kSlotIconTag)) return static_cast<Sprite&>(*icon);
    const Vec2 centre = Rect::at({}, slot.getContentSize()).center();
    Sprite* icon = Sprite::create();
    icon->setPosition(centre);
    slot.addChild(icon, 0, kSlotIconTag);
    Sprite* mark = ResourceManager::shared()->createSpriteByImagePath("texture/Traps.pkg/itemCancel.png");
    mark->setPosition(centre.x, kCancelMarkY);
    slot.addChild(mark, 0, kCancelMarkTag);
    return *icon;
}

// The picture comes from the table's cell if the table has one for this index, otherwise from the
// offer's slot icon. With neither, the icon is blanked, so a reused slot does not keep its last
// picture. The cast holds because `cellForIndex` makes nothing but `HandySelectCell`.
void showEntry(Sprite& icon, const Side& side, int index) {
    if (const TableViewCell* cell = side.table ? side.table->cellAtIndex(index) : nullptr) {
        const Sprite* content = static_cast<const HandySelectCell*>(cell)->getContent();
        icon.setPicture(content->getTexture(), content->getShape());
    } else if (const auto offer = side.lineup.findOffer(index)) {
        ResourceManager::shared()->updateSpriteTextureByImagePath(&icon, offer->slotIcon);
    } else {
        icon.setFrame(nullptr);
    }
}

/// Refreshes the row of slots.
void updateBtn(const Side& side) {
    AnalyticsManager::onHandleLevelReady();
    const std::vector<int>& chosen = side.lineup.getChosen();
    for (std::size_t place = 0; place < side.slots.size(); ++place) {
        Sprite* slot = side.slots[place];
        if (!slot) continue;
        // Slots fill from the first without gaps: with offers 4 and 1 chosen, slot 0 shows offer
        // 4, slot 1 shows offer 1 and the rest hide their icon and mark. A slot that was never
        // filled has neither piece yet, hence the null check below.
        const bool filled = place < chosen.size();
        if (filled) showEntry(iconOf(*slot), side, chosen[place]);
        for (const int tag : {kSlotIconTag, kCancelMarkTag}) {
            if (Node* piece = slot->getChildByTag(tag)) piece->setVisible(filled);
        }
    }
}

/// False when no filled slot lies under the point.
bool emptySlotAt(const Side& side, Vec2 point) {
    const std::vector<int>& chosen = side.lineup.getChosen();
    // A place in the chosen list is also the slot's number, so the list must not grow longer than
    // the row of slots.
    for (std::size_t place = 0; place < chosen.size(); ++place) {
        if (!side.slots[place] || !side.slots[place]->containsWorldPoint(point)) continue;
        side.lineup.remove(chosen[place]);
        updateBtn(side);
        reloadInPlace(side);
        // `chosen` refers to the lineup's own list, which the removal has just changed, so the
        // loop must not go on.
        return true;
    }
    return false;
}

void offerEarlyUnlock(const Lineup& lineup, int index) {
    AnalyticsManager::onShowLevelReadyLock();
    LevelScene::shared()->reloadLockPayLayer();
    // The lineup learns which entry is meant before the pay window opens.
    lineup.aimEarlyUnlockAt(index);
    LevelScene::shared()->setLockPayShow(true, "select");
}

void addNewUnlocks(Lineup& lineup, const std::vector<std::string>& names) {
    // Three stages: the lineup in memory, then the profile, then the saved data.
    lineup.addByName(names);
    lineup.storeInProfile();
    PlayerInfo::shared()->saveData();
}

}  // namespace

bool shoudongxuanze::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool shoudongxuanze::bindMember(const MemberBinding& member) {
    // Names with `Up` belong to the traps, those with `Down` to the soldiers. The chain ends at
    // the first binding that accepts the member.
    return member.to("m_pUpBtn", trapSlots_) || member.to("m_pDownBtn", soldierSlots_) ||
           member.to("m_pUpTable", traps_.frame) || member.to("m_pDownTable", soldiers_.frame) ||
           member.to("m_pUpLight", traps_.light) || member.to("m_pDownLight", soldiers_.light);
}

LayoutHandler shoudongxuanze::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onClickContinue", &shoudongxuanze::onClickContinue}});
}

void shoudongxuanze::postLoaded() {
    trapLineup_.loadFromProfile();
    soldierLineup_.loadFromProfile();
}

void shoudongxuanze::initTable() {
    buildTable(traps_);
    buildTable(soldiers_);
}

void shoudongxuanze::buildTable(Side& side) {
    if (!side.frame) return;
    const Size frameSize = side.frame->getContentSize();
    side.table =
        TableView::create(*this, {frameSize.width - 2 * kTableMargin, frameSize.height}, ScrollDirection::Horizontal);
    // The table becomes the frame's sibling, so the frame's position can be used as it is. A frame
    // 500 wide gets a table 480 wide, moved right by 10.
    side.table->setPosition(side.frame->getPosition() + Vec2{kTableMargin, 0});
    side.table->setDelegate(this);
    side.frame->getParent()->addChild(side.table);
    // `side.table` has to be set by now: `sideOf` tells the tables apart by that pointer and takes
    // any table but the traps' for the soldiers'.
    side.table->reloadData();
}

void shoudongxuanze::setShow(bool show) {
    setVisible(show);
    if (!show) {
        playAnimation("xuanbingchuxian");
        return;
    }
    for (const Side* side : {&soldiers_, &traps_}) {
        // The table goes first, because `updateBtn` copies pictures from its cells.
        if (side->table) side->table->reloadData();
        updateBtn(*side);
    }
    // It comes up at once, over the curtain, where a waiting finger may be tapping.
    holdWhileAppearing(*this);
}

void shoudongxuanze::lockCallBack() {
    reloadInPlace(soldiers_);
    reloadInPlace(traps_);
}

void shoudongxuanze::pushNewUnlockArmy(const std::vector<std::string>& typeNames) {
    addNewUnlocks(soldierLineup_, typeNames);
}

void shoudongxuanze::pushNewUnlockTraps(const std::vector<std::string>& upgradeIDs) {
    addNewUnlocks(trapLineup_, upgradeIDs);
}

int shoudongxuanze::numberOfCells(TableView& table) {
    return sideOf(table).lineup.countOffers();
}

TableViewCell* shoudongxuanze::cellForIndex(TableView& table, int index) {
    // Every cell is made anew, so the table's spare ones must not pile up.
    table.dequeueCell();
    const Lineup& lineup = sideOf(table).lineup;
    HandySelectCell* cell = HandySelectCell::create();
    cell->initData(kCellSize);
    if (const auto offer = lineup.findOffer(index)) {
        cell->updateContent(offer->icon);
        cell->updateLvValue(offer->level);
        cell->updateLock(offer->locked);
    }
    cell->updateSel(lineup.isChosen(index));
    return cell;
}

void shoudongxuanze::cellTouched(TableView& table, TableViewCell& cell) {
    if (!isVisible()) return;
    const Side& side = sideOf(table);
    const int index = cell.getIndex();
    // A locked cell leads to the unlock offer and leaves the lineup alone.
    if (static_cast<HandySelectCell&>(cell).isLock()) {
        offerEarlyUnlock(side.lineup, index);
        return;
    }
    // A tap toggles the entry. When `add` refuses, the slots stay as they are.
    if (side.lineup.isChosen(index)) {
        side.lineup.remove(index);
        updateBtn(side);
    } else if (side.lineup.add(index)) {
        updateBtn(side);
    }
    // This comes last, since reloading makes the cells anew and `cell` should not be used
    // afterwards.
    reloadInPlace(side);
}

void shoudongxuanze::onTouchEnded(const Touch& touch) {
    // A finger that slid from one slot to another chose neither.
    if (!isVisible() || touch.isDrag()) return;
    // The soldiers are asked only if no filled trap slot was hit, so one tap removes at most one
    // entry.
    if (!emptySlotAt(traps_, touch.getLocation())) emptySlotAt(soldiers_, touch.getLocation());
}

void shoudongxuanze::onClickContinue() {
    playUISoundEffect("onClickContinue");
    if (trapLineup_.isEmpty() || soldierLineup_.isEmpty()) {
        for (const Side* side : {&traps_, &soldiers_}) {
            // Each light is set either way, which also puts out one left from an earlier try. With
            // traps chosen but no soldiers, only the soldiers' light is on.
            if (side->light) side->light->setVisible(side->lineup.isEmpty());
        }
        playAnimation("tishidonghua");
        return;
    }
    // Both choices are saved before the battle layer changes state.
    trapLineup_.storeInProfile();
    soldierLineup_.storeInProfile();
    PlayerInfo::shared()->saveData();
    setShow(false);
    RoadLevelLayer::shared()->onChangeState(LS_ReadyGo, entryTime_);
}

}  // namespace lanehold
