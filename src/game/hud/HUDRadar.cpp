// The radar and the camps' health bars beside it.

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/config/TeamType.h"
#include "game/core/ResourceManager.h"
#include "game/hud/BuildSelectRing.h"
#include "game/hud/HUD.h"
#include "game/hud/HudGeometry.h"

namespace lanehold {
namespace {

/// The icons stay this far inside both ends of the radar's line.
constexpr float kIconMargin = 20;
constexpr float kMiddleOfWalkBand = 0.5f;
constexpr float kUnknownHealthPercent = 50;
constexpr Vec2 kLeftEnd{0, 0};
constexpr Vec2 kRightEnd{1, 0};

const char* unitPicture(int team, bool hero) {
    if (team == TT_Player) return hero ? "texture/InGame.pkg/ourHero.png" : "texture/InGame.pkg/ourCommoner.png";
    // A unit of neither team gets the enemy commoner's picture, hero or not.
    return team == TT_Enemy && hero ? "texture/InGame.pkg/enemyHero.png" : "texture/InGame.pkg/enemyCommoner.png";
}

const char* campPicture(bool enemy) {
    return enemy ? "texture/InGame.pkg/enemyCamp.png" : "texture/InGame.pkg/ourCamp.png";
}

void removeIcon(std::map<int, Sprite*>& icons, int id) {
    // An unknown ID yields an empty entry, so a repeated delete does nothing.
    if (const auto entry = icons.extract(id)) entry.mapped()->removeFromParent();
}

}  // namespace

float HUD::Span::fractionOf(float x) const {
    // When the whole lane fits in the window the view box has no travel and max is not above min;
    // the check then reports the start instead of dividing by zero.
    return max > min ? std::clamp((x - min) / (max - min), 0.0f, 1.0f) : 0;
}

// On a repeated call the health bars are kept as they are, while the spans are worked out anew
// from the lane.
void HUD::initData(int laneLength, int gems) {
    makeHealthBar(ours_, "texture/InGame.pkg/ourHealth.png", kRightEnd);
    makeHealthBar(enemy_, "texture/InGame.pkg/enemyHealth.png", kLeftEnd);

    laneLength_ = laneLength;
    if (viewBox_) {
        const float lineWidth = viewBox_->getContentSize().width;
        const float shareInView = laneLength > 0 ? windowWidth_ / static_cast<float>(laneLength) : 1;
        iconSpan_ = Span::around(viewBoxOrigin_.x, lineWidth - 2 * kIconMargin);
        viewBoxSpan_ = Span::around(viewBoxOrigin_.x, lineWidth * (1 - shareInView));
        viewBox_->setScaleX(shareInView);
        viewBox_->setPosition(viewBoxSpan_.min, viewBoxOrigin_.y);
    }
    setDiamondNum(gems);
    // Clears a shake left unfinished, which would otherwise keep playHitAnim() from starting
    // another.
    hitAnimEnd();
}

// Puts a real bar on the placeholder's spot, once per side. The hidden placeholder is still
// needed, since updateHealthProPos() copies its position during a shake.
void HUD::makeHealthBar(Side& side, const char* picture, Vec2 fixedEnd) {
    if (side.healthBar || !side.healthPlaceholder || !radarBkg_) return;
    side.healthBar = ProgressTimer::createBar(ResourceManager::shared()->createSpriteByImagePath(picture));
    side.healthBar->setMidpoint(fixedEnd);
    side.healthBar->setPercentage(kUnknownHealthPercent);
    side.healthBar->setPosition(side.healthPlaceholder->getPosition());
    radarBkg_->addChild(side.healthBar);
    side.healthPlaceholder->setVisible(false);
}

void HUD::setRadarViewBoxPos(float fraction) {
    if (viewBox_) viewBox_->setPositionX(viewBoxSpan_.at(std::clamp(fraction, 0.0f, 1.0f)));
}

Vec2 HUD::getRadarPoint(float fraction) const {
    return radarBkg_ ? radarBkg_->convertToWorldSpace({viewBoxSpan_.at(fraction), viewBoxOrigin_.y}) : Vec2{};
}

// Maps the lane onto iconSpan_ without clamping: on a lane of 3840, 1920 lands in the middle of
// the line.
float HUD::toRadarX(float laneX) const {
    return iconSpan_.at(laneLength_ > 0 ? laneX / static_cast<float>(laneLength_) : 0);
}

Sprite* HUD::addRadarIcon(const char* picture, float laneX, float height) {
    Sprite* icon = ResourceManager::shared()->createSpriteByImagePath(picture);
    icon->setPosition(toRadarX(laneX), viewBoxOrigin_.y + height);
    radarBkg_->addChild(icon);
    return icon;
}

void HUD::updateMonsterIcon(int unitID, int team, bool hero, float laneX, float walkHeight) {
    if (const auto known = unitIcons_.find(unitID); known != unitIcons_.end()) {
        known->second->setPositionX(toRadarX(laneX));
    } else if (radarBkg_) {
        // With iconYRange_ at 40, a walk height of 0.25 puts the icon 10 above the line, 0.5 on it
        // and 0.75 10 below.
        const float height = (kMiddleOfWalkBand - walkHeight) * iconYRange_;
        unitIcons_[unitID] = addRadarIcon(unitPicture(team, hero), laneX, height);
    }
}

void HUD::deleteMonsterIcon(int unitID) {
    removeIcon(unitIcons_, unitID);
}

void HUD::updateTrapIcon(int trapID, float laneX) {
    if (radarBkg_ && !trapIcons_.contains(trapID))
        trapIcons_[trapID] = addRadarIcon("texture/InGame.pkg/building.png", laneX);
}

void HUD::deleteTrapIcon(int trapID) {
    removeIcon(trapIcons_, trapID);
}

void HUD::clearAllTempIcon() {
    for (IconMap* icons : {&unitIcons_, &trapIcons_}) {
        // Sprites and entries have to go together: a leftover entry would make a later update move
        // an icon that is off the radar.
        for (const auto& [id, icon] : *icons) icon->removeFromParent();
        icons->clear();
    }
}

void HUD::setCampIconShow(bool enemy, bool show, float laneX) {
    if (!radarBkg_) return;
    Side& camp = side(enemy);
    if (!camp.campIcon) camp.campIcon = addRadarIcon(campPicture(enemy), laneX);
    camp.campIcon->setPositionX(toRadarX(laneX));
    camp.campIcon->setVisible(show);
    if (camp.healthBar) camp.healthBar->setVisible(show);
    if (camp.healthPlaceholder) camp.healthPlaceholder->setVisible(!show);
}

void HUD::updateCampIcon(bool enemy, float /*laneX*/, bool alive) {
    if (Sprite* icon = side(enemy).campIcon) icon->setVisible(alive);
}

void HUD::setCampHpPro(bool enemy, float fraction) {
    if (ProgressTimer* bar = side(enemy).healthBar) bar->setPercentage(fraction * 100);
}

void HUD::playHitAnim(bool enemy) {
    // Set before the early return: one timeline serves both sides, and this flag is what lets a
    // second camp's bar join a shake already running.
    side(enemy).hit = true;
    if (hitAnimRunning_) return;
    hitAnimRunning_ = true;
    playAnimation("hit");
}

void HUD::hitAnimEnd() {
    ours_.hit = enemy_.hit = hitAnimRunning_ = false;
}

void HUD::updateHealthProPos() {
    for (const Side* camp : {&ours_, &enemy_}) {
        if (camp->hit && camp->healthBar && camp->healthBar->isVisible())
            camp->healthBar->setPosition(camp->healthPlaceholder->getPosition());
    }
}

bool HUD::onTouchBegan(const Touch& touch) {
    if (!isVisible() || !isStrictlyInside(radarBkg_, touch.getLocation())) return false;
    logLine("HUD::onTouchBegan");
    steerCamera(touch);
    // Uses setVisible(false) because closing the ring through setShow() would build the chosen
    // trap.
    if (BuildSelectRing* ring = BuildSelectRing::shared()) ring->setVisible(false);
    return true;
}

void HUD::onTouchMoved(const Touch& touch) {
    logLine("HUD::onTouchMoved");
    steerCamera(touch);
}

// Measures the touch along the box's travel, not the whole line, so box and camera get the same
// fraction. With a span from 50 to 350, a touch at 125 gives 0.25; a drag past either end stays at
// that end.
void HUD::steerCamera(const Touch& touch) {
    const float fraction = viewBoxSpan_.fractionOf(radarBkg_->convertToNodeSpace(touch.getLocation()).x);
    setRadarViewBoxPos(fraction);
    if (RoadLevelLayer* battle = RoadLevelLayer::shared()) battle->setRadarUpdatePos(fraction);
}

}  // namespace lanehold
