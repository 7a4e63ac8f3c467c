/*
 * Sweeps a row of bombs along the lane and then rescues the game. The bombs are loaded hidden, one
 * to a screen's width; showing the node starts the run, and each call of `movePos` pans it and
 * sets off the next bomb that has come into reach. The run ends when every bomb slot has been
 * counted as finished.
 */
#include "game/combat/LastDayBomb.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/Bomb.h"
#include "game/shell/UIBase.h"
#include "game/shell/UIManager.h"

namespace lanehold {
namespace {

/// The part of the lane that one bomb covers: a screen.
constexpr Size kBombSize = kLayoutSize;
/// A bomb goes off when the pan brings its centre to this x of the screen.
constexpr float kRevealX = 1200;
constexpr double kHoldTime = 1.25;
// A window 1280 pixels wide pans at 512 pixels per second.
constexpr float kSecondsPerScreen = 2.5f;

Vec2 bombCentre(int index) {
    return {(static_cast<float>(index) + 0.5f) * kBombSize.width, kBombSize.height / 2};
}

}  // namespace

LastDayBomb::LastDayBomb()
    : screenWidth_(static_cast<int>(winSize().width)), speed_(static_cast<float>(screenWidth_) / kSecondsPerScreen) {
    shared_ = this;
}

LastDayBomb::~LastDayBomb() {
    if (shared_ == this) shared_ = nullptr;
}

void LastDayBomb::initBomb() {
    removeAllBomb();
    for (int index = 0; index < bombNum_; ++index) {
        Bomb* bomb = bombs_.emplace_back(UIManager::shared()->load<Bomb>("ccb/Bomb.ccbi"));
        // A bomb that failed to load keeps its null slot, so that indices still match positions
        // and the count still reaches `bombNum_`.
        if (!bomb) continue;
        addChild(bomb, index, index);
        bomb->setPosition(bombCentre(index));
        bomb->setShow(false);
    }
}

void LastDayBomb::removeAllBomb() {
    removeAllChildren();
    bombs_.clear();
}

void LastDayBomb::setShow(bool show) {
    if (!show) return setVisible(false);
    if (bombs_.empty()) return;

    playing_ = true;
    setVisible(true);
    elapsed_ = 0;
    finishedNum_ = 0;
    nextBomb_ = 0;
    // If the first slot is null, `nextBomb_` stays 0 and the pan counts that slot as finished
    // later.
    if (Bomb* first = bombs_.front()) {
        first->setShow(true);
        nextBomb_ = 1;
    }
}

float LastDayBomb::movePos(float dt) {
    elapsed_ += dt;
    if (elapsed_ < kHoldTime) return 0;

    const int laneLength = RoadLevelLayer::shared()->getRoad()->getMaxLength();
    // The pan stops with the lane's end at the screen's right edge: a lane of 3000 on a screen of
    // 1280 stops at -1720. A lane shorter than the screen stays at 0.
    const auto limit = static_cast<float>(std::min(screenWidth_ - laneLength, 0));
    const float x = std::max(static_cast<float>(speed_ * (kHoldTime - elapsed_)), limit);
    setPositionX(x);
    // The lane may end before the pan has brought its last bomb far enough in.
    if (x == limit || x + bombCentre(nextBomb_).x <= kRevealX) revealNextBomb();
    return x;
}

void LastDayBomb::revealNextBomb() {
    if (std::cmp_greater_equal(nextBomb_, bombs_.size())) return;
    logLine("node %d", nextBomb_);
    if (Bomb* bomb = bombs_[static_cast<std::size_t>(nextBomb_++)]) {
        bomb->setShow(true);
    } else {
        // Nothing will play in an empty slot, so it is counted here, or the run would never end.
        addPlayEndNum();
    }
}

void LastDayBomb::addPlayEndNum() {
    if (++finishedNum_ == bombNum_) bombEnd(this);
}

void LastDayBomb::bombEnd(Node* /*node*/) {
    setShow(false);
    LevelScene::shared()->rescueGame();
    // `movePos` leaves the position alone during the hold, so the next run would otherwise start
    // at the far end of the lane.
    setPositionX(0);
}

}  // namespace lanehold
