/*
 * Binds the strip's widgets from its layout and writes the countdown, goals and gem count that a
 * battle pushes in. postLoaded() fits the layout to the window, the init calls set what a battle
 * shows, and the setters then keep it current. Text is written only to labels the layout has
 * bound, and a goal label's visibility decides whether progress is written at all. The radar
 * methods of the same class share windowWidth_ and the two Side records.
 */
#include "game/hud/HUD.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/LevelScene.h"
#include "game/config/GameEndConditionConfig.h"
#include "game/core/ResourceManager.h"
#include "game/hud/HudGeometry.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

constexpr Size kDefaultSize{kStripWidth, 100};

const char* goalPicture(int type) {
    switch (type) {
        case GCT_Kills: return "texture/InGame.pkg/winKill.png";
        case GCT_Buildings: return "texture/InGame.pkg/winBuilding.png";
        case GCT_ResourceGathered:
        case GCT_ResourceHeld: return "texture/InGame.pkg/winRes.png";
        case GCT_Items: return "texture/InGame.pkg/winGet.png";
        case GCT_StrongPoints: return "texture/InGame.pkg/winScore.png";
        default: return "";
    }
}

}  // namespace

// The width is read once here and then sets both the strip's scale and the share of the lane that
// the radar's box covers.
HUD::HUD() : windowWidth_(winSize().width) {}

HUD::~HUD() {
    // A newer HUD may already have taken over shared_ in its init(), so only the registered one
    // clears it.
    if (shared_ == this) shared_ = nullptr;
}

bool HUD::init() {
    shared_ = this;
    setTouchEnabled(true);
    return UIBase::init();
}

bool HUD::bindMember(const MemberBinding& member) {
    return member.to("bkg", bkg_) || member.to("diamondLabel", diamondLabel_) ||
           member.to("diamondIcon", diamondIcon_) || member.to("diamondBkg", diamondBkg_) ||
           member.to("timeLabel", timeLabel_) || member.to("battleIcon", battleIcon_) ||
           member.to("autoPickSp", autoPickSp_) || member.to("radarBkg", radarBkg_) || member.to("viewBox", viewBox_) ||
           member.to("vbBkg", vbBkg_) || member.to("ourHp", ours_.healthPlaceholder) ||
           member.to("ourGoalIcon", ours_.goal.icon) || member.to("ourGoalLabel", ours_.goal.label) ||
           member.to("enemyHp", enemy_.healthPlaceholder) || member.to("enemyGoalIcon", enemy_.goal.icon) ||
           member.to("enemyGoalLabel", enemy_.goal.label);
}

// initData() lays the radar's spans around viewBoxOrigin_, so these values have to be bound before
// it runs.
bool HUD::bindProperty(const PropertyBinding& property) {
    return property.to("viewBoxOrgX", viewBoxOrigin_.x) || property.to("viewBoxOrgY", viewBoxOrigin_.y) ||
           property.to("iconYRange", iconYRange_);
}

LayoutHandler HUD::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onPauseUp", &HUD::onPauseUp}});
}

LayoutHandler HUD::resolveTimelineCall(std::string_view name) {
    // The hit timeline has to reach this call at its end: until hitAnimEnd() clears
    // hitAnimRunning_, playHitAnim() starts no further shake.
    return exactHandlers(name, {{"hitAnimEnd", &HUD::hitAnimEnd}});
}

void HUD::postLoaded() {
    setScale(windowWidth_ / kStripWidth);
}

Size HUD::getBkgSize() const {
    if (!bkg_) return kDefaultSize;
    // The same factor that postLoaded() sets as the strip's scale; the two have to change
    // together.
    const float scale = windowWidth_ / kStripWidth;
    return {bkg_->getContentSize().width * scale, bkg_->getContentSize().height * scale};
}

void HUD::setDiamondNum(int gems) {
    if (diamondLabel_) diamondLabel_->setString(std::to_string(gems));
}

Vec2 HUD::getDiamondIconPos() const {
    return worldPositionOf(diamondIcon_);
}

void HUD::checkAutoPick() {
    if (autoPickSp_) autoPickSp_->setVisible(PlayerInfo::shared()->isAutoCollect());
}

void HUD::initTime(int seconds) {
    const bool timed = seconds >= 1;
    if (timeLabel_) timeLabel_->setVisible(timed);
    if (battleIcon_) battleIcon_->setVisible(!timed);
    if (timed) {
        setRemainTime(seconds);
    } else {
        shownSeconds_ = seconds;
    }
}

void HUD::setRemainTime(int seconds) {
    // An unchanged second builds no text. 125 seconds shows as 02:05.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (timeLabel_)
        timeLabel_->setString(formatText("%02d:%02d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

void HUD::initGoal(int ourType, int ourNum, int enemyType, int enemyNum) {
    ours_.goal.init(ourType, ourNum);
    enemy_.goal.init(enemyType, enemyNum);
}

void HUD::Goal::init(int type, int number) {
    target = number;
    const bool counted = type != GCT_None;
    if (icon) icon->setVisible(counted);
    // The label's visibility doubles as the mark of a counted goal: showProgress() writes nothing
    // while it is hidden.
    if (label) label->setVisible(counted);
    if (!counted) return;
    ResourceManager::shared()->updateSpriteTextureByImagePath(icon, goalPicture(type));
    if (label) label->setString(formatText("0/%d", target));
}

void HUD::Goal::showProgress(int progress) const {
    // Progress past the target is capped: 12 of 10 shows as 10/10.
    if (label && label->isVisible()) label->setString(formatText("%d/%d", std::min(progress, target), target));
}

void HUD::onPauseUp() {
    logLine("HUD::onPauseUp");
    playUISoundEffect("onPauseUp");
    LevelScene::shared()->setPauseLayerShow(true);
}

}  // namespace lanehold
