/*
 * Turns one camera value into the picture of the lane: `camera_` holds it, `placeLane` gives it to
 * the road as its x, and the backgrounds follow the road. An ordinary frame goes through
 * `moveCamera`, which also carries an open build ring along while the camera glides to its spot. A
 * pan before a talk starts in `beginBatchTalk` and is stepped by `tickWaitTalk`. Moving the lane
 * needs a road.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "game/battle/BackgroundLayer.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/hud/BuildSelectRing.h"
#include "game/hud/HUD.h"

namespace lanehold {
namespace {

constexpr float kPanPerFrame = 32;
/// The share of its way to the open ring's spot that the camera covers in a second, and how near is there.
constexpr float kRingGlideRate = 14;
constexpr float kRingGlideDone = 0.5f;

}  // namespace

float RoadLevelLayer::getCameraTravel() const {
    // A road 2000 long in a window 960 wide gives a travel of 1040; a road shorter than the window
    // gives 0.
    return road_ ? std::max(0.0f, static_cast<float>(road_->getMaxLength()) - winSize().width) : 0;
}

void RoadLevelLayer::setRadarUpdatePos(float fraction) {
    camera_.setCurValue(-getCameraTravel() * fraction);
}

void RoadLevelLayer::moveCamera(float dt) {
    if (!drag_.bDrag) camera_.update(curTime_, dt);
    const bool gliding = glideToRing(dt);
    placeLane(camera_.getCurValue());
    // Comes after `placeLane`, because the ring's place is worked out through the road's new
    // position.
    if (gliding) placeRing();
}

bool RoadLevelLayer::glideToRing(float dt) {
    if (!ringSpot_ || !ring_ || !ring_->isVisible() || drag_.bDrag) {
        ringSpot_.reset();
        return false;
    }
    const float way = ringCamera_ - camera_.getCurValue();
    if (std::abs(way) <= kRingGlideDone) {
        camera_.setCurValue(ringCamera_);
        ringSpot_.reset();
    } else {
        // Covers a share of what is left, so the glide slows as it nears: at a `dt` of 0.02, a way
        // of 100 shrinks by 28. The cap stops a long frame from overshooting.
        camera_.setCurValue(camera_.getCurValue() + way * std::min(1.0f, kRingGlideRate * dt));
    }
    return true;
}

void RoadLevelLayer::placeRing() {
    if (!ring_ || !ringSpot_) return;
    ring_->setPosition(convertToNodeSpace(road_->convertToWorldSpace(*ringSpot_)));
    ring_->keepOffersInView();
}

void RoadLevelLayer::placeLane(float x) {
    road_->setPositionX(x);
    updateBackgroundLayersPosition();
}

void RoadLevelLayer::updateBackgroundLayersPosition() {
    for (BackgroundLayer* background : backgrounds_) background->follow(road_->getPositionX());
}

void RoadLevelLayer::showCameraOnRadar(float cameraValue) {
    const float travel = getCameraTravel();
    if (HUD* hud = HUD::shared()) hud->setRadarViewBoxPos(travel > 0 ? -cameraValue / travel : 0);
}

void RoadLevelLayer::startPan(float target) {
    const float distance = target - camera_.getCurValue();
    panSpeed_ = distance > 0 ? kPanPerFrame : -kPanPerFrame;
    panFrames_ = static_cast<int>(distance / panSpeed_);
    // An open ring would pull the camera towards its own spot during the pan, since `stepPan` also
    // runs `moveCamera`.
    closeAllWin();
}

bool RoadLevelLayer::stepPan(float dt) {
    camera_.setCurValue(camera_.getCurValue() + panSpeed_);
    moveCamera(dt);
    tickTowerIcon();
    return --panFrames_ <= 0;
}

void RoadLevelLayer::beginBatchTalk(const std::string& talkPath, float fraction) {
    startPan(-getCameraTravel() * fraction);
    setWaitTalk();
    loadTalk(talkPath);
}

void RoadLevelLayer::tickWaitTalk(float dt) {
    if (!stepPan(dt)) return;
    LevelScene::shared()->stopLevel();
    pauseGame();
    LevelScene::shared()->setTalkAllVisable(true);
}

}  // namespace lanehold
