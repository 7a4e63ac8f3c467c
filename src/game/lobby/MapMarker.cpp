/*
 * Holds the steps that flags and holes share. `refresh` connects the marker's timelines and then
 * hands over to the subclass's `showProgress`, which decides whether the marker is open and uses
 * the helpers here for its look.
 */
#include "game/lobby/MapMarker.h"

#include "engine/layout/TimelineManager.h"
#include "engine/scene/Sprite.h"
#include "game/config/LevelDifficulty.h"
#include "game/core/ResourceManager.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

constexpr const char* kGoldStar = "texture/Lobby.pkg/flagStar.png";
constexpr const char* kSilverStar = "texture/Lobby.pkg/silverStar.png";

}  // namespace

bool MapMarker::bindMember(const MemberBinding& member) {
    return member.to("flagSprite", flagSprite_) || member.to("starSprite01", stars_[0]) ||
           member.to("starSprite02", stars_[1]) || member.to("starSprite03", stars_[2]);
}

Rect MapMarker::getTapBox() const {
    const Size size = flagSprite_ ? flagSprite_->getContentSize() : Size{};
    // The box reaches half the picture's width to either side of the position and its full height
    // up: at (100, 50), a 40 by 60 picture covers x 80 to 120 and y 50 to 110. Without a sprite
    // the box has no size.
    return Rect::at(getPosition() - Vec2{size.width / 2, 0}, size);
}

void MapMarker::refresh(const PlayerInfo& profile) {
    // A marker is a nested layout, and only the outermost root is handed its timelines when it is read.
    setAnimManager(TimelineManager::of(this));
    // This plays timelines, so it must come after the manager is set.
    showProgress(profile);
}

void MapMarker::setPicture(const char* imagePath) {
    ResourceManager::shared()->updateSpriteTextureByImagePath(flagSprite_, imagePath);
}

bool MapMarker::isReached(const PlayerInfo& profile) const {
    return profile.maxDifInLevel(getBigLevel(), getSmallLevel()) >= 0;
}

void MapMarker::showResult(const PlayerInfo& profile) {
    playAnimation("Default Timeline");
    showStars(profile.getLevelStarNum(getBigLevel(), getSmallLevel(), LD_Easy));
}

void MapMarker::showStars(int count) {
    setStarNum(count);
    // A count out of range is still stored, but the star sprites keep their last look.
    if (count < 0 || count > kMaxStars) return;
    setFirstStar(count >= 1, true);
    setSecondStar(count >= 2, true);
    setThirdStar(count >= 3, true);
}

void MapMarker::setStar(Sprite* star, bool show, bool gold) {
    if (!star) return;
    star->setVisible(show);
    if (show) ResourceManager::shared()->updateSpriteTextureByImagePath(star, gold ? kGoldStar : kSilverStar);
}

}  // namespace lanehold
