/*
 * Shows the player's progress on the campaign map and turns a tap on a marker into the chosen
 * level. The children are groups that hold the markers; `refreshMarkers` walks them, updates each
 * marker and finds the current flag. A touch is claimed only if it begins on a marker. From there
 * a drag is passed to the lobby, while a tap ends in `chooseLevel`, which writes the level into
 * the profile and blocks further taps until `refreshMarkers` allows them again.
 */
#include "game/lobby/BigMapBar.h"

#include <algorithm>
#include <utility>

#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelDifficulty.h"
#include "game/lobby/FlagShow.h"
#include "game/lobby/LobbyLayer.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/AnalyticsManager.h"

namespace lanehold {
namespace {

constexpr float kBackgroundsAcross = 6;
/// Between a region's name and the screen's edge.
constexpr float kRegionNameMargin = 8;
/// Within a group, each flag is drawn above those after it.
constexpr int kFirstFlagZOrder = 200;

/// The last flag of a chapter stays current for good, but shows its stars once a harder difficulty has opened, that
/// is once it has been won. Caves may be numbered after the flags, so the last flag is the last of its chapter on the
/// map, even where the chapter has later stages.
bool keepsItsStars(const FlagShow& flag, const std::vector<FlagShow*>& flags, const PlayerInfo& profile) {
    const auto isLater = [&flag](const FlagShow* other) {
        return other->getBigLevel() == flag.getBigLevel() && other->getSmallLevel() > flag.getSmallLevel();
    };
    // Either test is enough. If a chapter has 12 stages and its flags are 1 to 10, with caves at
    // 11 and 12, flag 10 fails the first test but passes the second.
    const bool isLast = flag.getSmallLevel() == ConfigManager::shared()->getSmallLevelNum(flag.getBigLevel()) ||
                        std::none_of(flags.begin(), flags.end(), isLater);
    return isLast && profile.maxDifInLevel(flag.getBigLevel(), flag.getSmallLevel()) != LD_Easy;
}

/// Centred on the group's position, whatever its anchor.
Rect tapBoxOfGroup(const Node& group) {
    const Size size = group.getContentSize();
    return Rect::at(group.getPosition() - Vec2{size.width, size.height} / 2, size);
}

void reportFirstChoices() {
    if (!keyValueStore::getBool("firstChooseLevel")) {
        AnalyticsManager::reportOnce("firstChooseLevel", AnalyticsManager::onFirstChooseLevel);
    } else {
        AnalyticsManager::reportOnce("seeLevelMsg", AnalyticsManager::onSecondChooseLevel);
    }
}

}  // namespace

bool BigMapBar::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool BigMapBar::bindMember(const MemberBinding& member) {
    return member.to("sprBackground", sprBackground_) || member.to("breakSp", breakSp_) ||
           member.to("regionName", regionNames_) || member.to("ending", ending_);
}

void BigMapBar::keepRegionNamesInView() {
    // The homes are read once, before any name has been moved. Read later, they would be the
    // shifted positions, and the names would drift.
    if (!regionNameHomesKnown_) {
        for (std::size_t i = 0; i < kRegionCount; ++i) {
            if (regionNames_[i]) regionNameHomes_[i] = regionNames_[i]->getPositionX();
        }
        regionNameHomesKnown_ = true;
    }
    for (std::size_t i = 0; i < kRegionCount; ++i) {
        Node* name = regionNames_[i];
        if (!name || !name->getParent()) continue;
        // A name's stretch reaches halfway to its neighbours' names.
        const float west = i > 0 && regionNames_[i - 1] ? (regionNameHomes_[i - 1] + regionNameHomes_[i]) / 2 : -1e9f;
        // With homes at 100, 500 and 900, the middle name may move between 300 and 700. The huge
        // bound leaves a side without a neighbour open, so that only the screen limits it.
        const float east =
            i + 1 < kRegionCount && regionNames_[i + 1] ? (regionNameHomes_[i] + regionNameHomes_[i + 1]) / 2 : 1e9f;
        const Node& space = *name->getParent();
        // The screen's edges are brought into the parent's space, where the homes are measured, so
        // the result follows the map as it scrolls.
        const float left = std::max(west, space.convertToNodeSpace({kRegionNameMargin, 0}).x);
        const float right = std::min(east, space.convertToNodeSpace({winSize().width - kRegionNameMargin, 0}).x);
        const float half = name->getContentSize().width * name->getScaleX() / 2;
        // Where too little of its stretch is in view, the name waits unseen rather than be cut.
        name->setVisible(right - left >= 2 * half);
        // `std::clamp` needs its lower bound not to exceed the upper, which the visibility test
        // has just ensured. With left 300, right 420 and half 50, a home at 500 gives 370.
        if (name->isVisible()) name->setPositionX(std::clamp(regionNameHomes_[i], left + half, right - half));
    }
}

FlagShow* BigMapBar::refreshMarkers() {
    canTouch_ = true;
    if (breakSp_) breakSp_->setVisible(false);

    const PlayerInfo& profile = *PlayerInfo::shared();
    FlagShow* current = nullptr;
    for (Node* group : getChildren()) {
        int zOrder = kFirstFlagZOrder;
        for (Node* child : group->getChildren()) {
            if (auto* marker = dynamic_cast<MapMarker*>(child)) marker->refresh(profile);

            auto* flag = dynamic_cast<FlagShow*>(child);
            // Markers that are not flags are refreshed but never become the current one.
            if (!flag) continue;
            // The count restarts in each group: 200, 199, 198 and so on.
            flag->setZOrder(zOrder--);
            // The opened flag with the highest small level wins; on a tie the first one found
            // stays.
            if (flag->isOpened() && flag->getSmallLevel() > (current ? current->getSmallLevel() : 0)) current = flag;
        }
    }
    const bool isStoryWon = current && keepsItsStars(*current, getFlags(), profile);
    // The ending picture and the current mark exclude each other. The flag is returned in both
    // cases.
    if (current && !isStoryWon) current->showAsCurrent();
    if (ending_) ending_->setVisible(isStoryWon);
    return current;
}

std::vector<FlagShow*> BigMapBar::getFlags() const {
    std::vector<FlagShow*> flags;
    for (Node* group : getChildren()) {
        for (Node* child : group->getChildren()) {
            if (auto* flag = dynamic_cast<FlagShow*>(child)) flags.push_back(flag);
        }
    }
    return flags;
}

float BigMapBar::getScrollWidth() const {
    return sprBackground_ ? kBackgroundsAcross * sprBackground_->getContentSize().width : 0;
}

Vec2 BigMapBar::getWorldPosition(const MapMarker& marker) const {
    // Marker positions are read in the background's space when it is bound, otherwise in that of
    // the marker's parent, which must then exist.
    const Node* space = sprBackground_ ? sprBackground_ : marker.getParent();
    return space->convertToWorldSpace(marker.getPosition());
}

std::vector<MapMarker*> BigMapBar::markersAt(Vec2 worldPoint) const {
    std::vector<MapMarker*> markers;
    for (Node* group : getChildren()) {
        if (!tapBoxOfGroup(*group).contains(convertToNodeSpace(worldPoint))) continue;
        // An empty group under the finger ends the search: later groups are not asked, but markers
        // already found are kept.
        if (group->getChildren().empty()) break;

        // Groups are tested in this layer's space, their markers in the group's own.
        const Vec2 point = group->convertToNodeSpace(worldPoint);
        for (Node* child : group->getChildren()) {
            auto* marker = dynamic_cast<MapMarker*>(child);
            if (marker && marker->getTapBox().contains(point)) markers.push_back(marker);
        }
    }
    return markers;
}

bool BigMapBar::onTouchBegan(const Touch& touch) {
    handedToMap_ = false;
    if (!isShown()) return false;
    for (MapMarker* marker : markersAt(touch.getLocation())) {
        // A marker that is not a flag claims the touch at once, whereas a hidden flag is passed
        // over in favour of the next marker.
        if (!dynamic_cast<FlagShow*>(marker)) return true;
        if (!marker->isVisible()) continue;
        reportFirstChoices();
        return true;
    }
    return false;
}

void BigMapBar::onTouchMoved(const Touch& touch) {
    LobbyLayer* lobby = LevelScene::shared()->getLobbyLayer();
    if (!lobby || !touch.isDrag()) return;
    // The lobby gets its own touch start on the first drag step. If it declines, the next step
    // asks again, and no moves reach it until it accepts.
    if (!handedToMap_) handedToMap_ = lobby->onTouchBegan(touch);
    if (handedToMap_) lobby->onTouchMoved(touch);
}

void BigMapBar::onTouchCancelled(const Touch& touch) {
    LobbyLayer* lobby = LevelScene::shared()->getLobbyLayer();
    // Clearing the mark while reading it gives the lobby a single end for each start.
    if (lobby && std::exchange(handedToMap_, false)) lobby->onTouchEnded(touch);
}

void BigMapBar::onTouchEnded(const Touch& touch) {
    if (touch.isDrag()) return onTouchCancelled(touch);
    if (!isShown() || !canTouch_ || LevelScene::shared()->isChangingPlace()) return;

    // Of each group, only the first marker under the finger counts.
    const Node* lastGroup = nullptr;
    for (MapMarker* marker : markersAt(touch.getLocation())) {
        // `markersAt` lists markers group by group, so comparing with the previous parent is
        // enough. If a group's first marker is not open, the ones beneath it are not tried
        // instead.
        if (marker->getParent() != lastGroup && marker->isOpened()) chooseLevel(*marker);
        lastGroup = marker->getParent();
    }
}

void BigMapBar::chooseLevel(const MapMarker& marker) {
    BattleLevel& level = *PlayerInfo::shared()->battleLevel;
    // The level is in the profile before the window is asked for.
    level.bigLevel = marker.getBigLevel();
    level.smallLevel = marker.getSmallLevel();

    LevelScene* scene = LevelScene::shared();
    scene->setPushWindowLayerShow(true);
    scene->setNewGuideShow(false, {});
    canTouch_ = false;
    playEffect("snd_ui_button_click_01");
}

}  // namespace lanehold
