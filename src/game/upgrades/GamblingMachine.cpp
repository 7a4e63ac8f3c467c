/*
 * Runs a three-reel slot machine from its opening to the handover of the drawn soldiers.
 * `setShow(true)` resets the state and arms one spin, `onClickStart` takes the gems and starts a
 * timer, and `tickShake` turns the reels and stops them left to right. The last stop leads through
 * `finishSpin` to an ending timeline, and `disappearFinish` passes the results to the battle.
 * `results_` ties these steps together: its size says how many reels have stopped, and so which
 * one is next.
 */
#include "game/upgrades/GamblingMachine.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "engine/base/Log.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/core/FakeRandom.h"
#include "game/hud/HandySelectCell.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

/// How long a reel spins, and how fast.
struct ReelMotion {
    float stopsAfterSeconds = 0;
    float pointsPerStep = 0;
};
// The stop times have to rise from left to right. `tickShake` appends each result to `results_`
// and takes its size as the first reel still turning, so a reel that stopped before its left
// neighbour would have its result stored under the wrong index.
constexpr std::array<ReelMotion, GamblingMachine::kReelCount> kReelMotions{{{1, 50}, {3, 40}, {6, 60}}};
constexpr const char* kReelTimer = "tickShake";
constexpr const char* kAppearing = "chuxian";
constexpr float kReelStepSeconds = 0.05f;

constexpr int kLevelsOnReel = 3;
/// The first cells come again at the end, so that a reel wraps without a jump.
constexpr int kRepeatedCells = 3;
/// Before a spin each reel rests this many results further on than the one to its left, so that no line of the
/// machine shows three alike, which would read as a win.
constexpr int kRestingStep = 3;
// `stackFrom` counts up from these, so the covers get 200 to 205 and the frame, pointers and
// multipliers 500 to 505, above every cover.
constexpr int kFirstCoverZOrder = 200;
constexpr int kFirstFrameZOrder = 500;

// With 5 soldier types there are 15 results, 0 to 14. Without types it is 0, which callers check
// before they divide by it or start a spin.
int resultCount() {
    return kLevelsOnReel * ConfigManager::shared()->getMonsterTypeNum();
}

// With 5 types, result 7 is type 7 % 5 = 2 at tier 7 / 5 = 1, which the cell shows as level 2. A
// type without an index row or player data leaves the cell as it was.
void fillCell(HandySelectCell& cell, int result) {
    const ConfigManager* configs = ConfigManager::shared();
    const int typeCount = configs->getMonsterTypeNum();
    const MonsterIndexConfig* type = configs->getMonsterIndexConfig(result % typeCount);
    if (!type || !PlayerInfo::shared()->findMonsterData(type->typeName)) return;

    const int tier = result / typeCount;
    if (const MonsterUpgradeConfig* row = configs->getMonsterUpgradeConfig(type->typeName, tier)) {
        cell.updateContent(row->image);
        cell.updateLvValue(tier + 1);
    }
}

// A missing node still uses up its number, so the others keep the same order whatever the layout
// lacks.
void stackFrom(int zOrder, std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) {
        if (node) node->setZOrder(zOrder);
        ++zOrder;
    }
}

}  // namespace

void GamblingMachine::Reel::turn(float distance) {
    if (!table) return;
    Vec2 offset = table->getContentOffset() + Vec2{0, distance};
    // The start offset is added, not assigned, so that the overshoot is kept: a reel that gets 10
    // points past 0 goes on 10 points past its start, and its speed stays even.
    if (offset.y >= 0) offset.y += table->startOffset().y;
    table->setContentOffset(offset);
}

// The cell before the result goes to the top, which leaves the result in the middle of three.
void GamblingMachine::Reel::stopAt(int result) {
    if (!table) return;
    // Result 4 puts cell 3 on top. Result 0 has no cell before it, so with 15 results cell 14 goes
    // on top, and the repeated cells 15 and 16, which look like 0 and 1, fill the rows below.
    const int topCell = (result > 0 ? result : resultCount()) - 1;
    table->setContentOffset(table->startOffset() + Vec2{0, kCellSize.height * static_cast<float>(topCell)});
}

bool GamblingMachine::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool GamblingMachine::bindMember(const MemberBinding& member) {
    // The index of a cover decides its place in the stack: in both the top and the bottom row the
    // middle one comes after its two neighbours and so gets a higher order.
    return member.to("m_pLeftTableSp", reels_[0].place) || member.to("leftNumLabel", reels_[0].multiplier) ||
           member.to("m_pMiddleTableSp", reels_[1].place) || member.to("middleNumLabel", reels_[1].multiplier) ||
           member.to("m_pRightTableSp", reels_[2].place) || member.to("rightNumLabel", reels_[2].multiplier) ||
           member.to("m_pLeftTopBlock", covers_[0]) || member.to("m_pRightTopBlock", covers_[1]) ||
           member.to("m_pMiddleTopBlock", covers_[2]) || member.to("m_pLeftDownBlock", covers_[3]) ||
           member.to("m_pRightDownBlock", covers_[4]) || member.to("m_pMiddleDownBlock", covers_[5]) ||
           member.to("buttons", buttons_) || member.to("closeButton", closeButton_) || member.to("frameNode", frame_) ||
           member.to("yellowLeftFrame", leftPointer_) || member.to("yellowRightFrame", rightPointer_);
}

LayoutHandler GamblingMachine::resolveMenuHandler(std::string_view name) {
    return exactHandlers(name,
                         {{"onClickStart", &GamblingMachine::onClickStart}, {"onClickX", &GamblingMachine::onClickX}});
}

LayoutHandler GamblingMachine::resolveTimelineCall(std::string_view name) {
    return exactHandlers(
        name, {{"disappearFinish", &GamblingMachine::disappearFinish}, {"doNothing", &GamblingMachine::doNothing}});
}

// The reels

void GamblingMachine::initTable() {
    stackFrom(kFirstCoverZOrder, {covers_[0], covers_[1], covers_[2], covers_[3], covers_[4], covers_[5]});
    for (Reel& reel : reels_) {
        if (reel.place) reel.table = buildReel(*reel.place);
    }
    // Closing costs nothing and gives up nothing that was paid for, so it needs no look first.
    if (closeButton_) Director::shared().sightGate().letThrough(*closeButton_);
}

TableView* GamblingMachine::buildReel(Sprite& place) {
    // The layout may scale the placeholder sprite, so its size on screen is the content size times
    // the scale.
    const Size size{place.getContentSize().width * place.getScaleX(),
                    place.getContentSize().height * place.getScaleY()};
    TableView* table = TableView::create(*this, size, ScrollDirection::Vertical);
    // Taking off half the size centres the table on the sprite's position: for a place at (200,
    // 150) and a size of 90 by 252 the table goes to (155, 24).
    table->setPosition(place.getPosition() - Rect::at({}, size).center());
    // The reels move only through `turn` and `stopAt`; a finger must not drag one to another
    // result.
    table->setTouchEnabled(false);
    place.getParent()->addChild(table);
    table->reloadData();
    return table;
}

int GamblingMachine::numberOfCells(TableView&) {
    // With 15 results a reel has 18 cells. With none it has no cells at all, so `cellForIndex` is
    // not asked to divide by zero.
    return resultCount() > 0 ? resultCount() + kRepeatedCells : 0;
}

TableViewCell* GamblingMachine::cellForIndex(TableView& table, int index) {
    auto* cell = static_cast<HandySelectCell*>(table.dequeueCell());
    if (!cell) {
        cell = HandySelectCell::create();
        cell->initData(kCellSize);
    }
    // The remainder gives the repeated cells their content: of 15 results, index 15 shows result 0
    // and index 17 shows result 2.
    fillCell(*cell, index % resultCount());
    return cell;
}

// Opening and closing

void GamblingMachine::setShow(bool show) {
    if (!show) {
        // `jackpot_` picks the ending, so it must be settled before this call. Hiding is left to
        // `disappearFinish`.
        playAnimation(jackpot_ ? "dajiangchuxian" : "putongzhuangtai");
        return;
    }
    setVisible(true);
    letGoOfButtons();
    playAppearing(kAppearing);
    setAtRest();
    armed_ = true;
    elapsed_ = 0;
    jackpot_ = false;
    // Results left from the last spin would make `tickShake` take their reels for stopped ones.
    results_.clear();
}

// The left reel stands at its top, with result 1 in its middle row.
void GamblingMachine::setAtRest() {
    for (std::size_t reel = 0; reel < reels_.size(); ++reel) {
        if (!reels_[reel].table) continue;
        reels_[reel].table->reloadData();
        // With 15 results the middle row shows 1, 4 and 7. The remainder keeps the result in range
        // when there are fewer.
        if (resultCount() > 0) reels_[reel].stopAt((1 + kRestingStep * static_cast<int>(reel)) % resultCount());
    }
}

// A finger still down on a button, when the back key closes the machine, must not press it unseen.
void GamblingMachine::letGoOfButtons() {
    if (!buttons_) return;
    // The state is remembered so that a menu that was disabled before does not come back enabled.
    const bool enabled = buttons_->isEnabled();
    buttons_->setEnabled(false);
    buttons_->setEnabled(enabled);
}

// The reel timer is left running, so a paid spin still reaches `finishSpin` and its ending.
// `resumeFromGbm` is then called a second time from there.
void GamblingMachine::onClickX() {
    setVisible(false);
    letGoOfButtons();
    LevelScene::shared()->resumeFromGbm();
}

void GamblingMachine::cancel() {
    setVisible(false);
    letGoOfButtons();
    unschedule(kReelTimer);
    // An ending that is already playing would otherwise reach `disappearFinish` and hand the
    // results over.
    if (TimelineManager* timelines = getAnimManager()) timelines->stop();
    armed_ = false;
}

// A spin

void GamblingMachine::onClickStart() {
    LevelScene* scene = LevelScene::shared();
    // A balance equal to the price is enough. `armed_` allows one spin for each opening: it is
    // cleared below and set again only by `setShow(true)`.
    if (!armed_ || resultCount() == 0 || scene->getDiamond() < getSpinPrice()) return;
    scene->addDiamond(-getSpinPrice(), false);
    playAnimation("normal");
    stackFrom(kFirstFrameZOrder,
              {frame_, leftPointer_, rightPointer_, reels_[0].multiplier, reels_[1].multiplier, reels_[2].multiplier});
    schedule(kReelTimer, kReelStepSeconds, [this](float dt) { tickShake(dt); });
    armed_ = false;
}

void GamblingMachine::tickShake(float dt) {
    elapsed_ += dt;
    // Starts at the first reel still turning. A long frame can stop several at once: from 0.9
    // seconds, a step of 2.5 leads to 3.4, past the limits of both the left and the middle reel.
    for (std::size_t reel = results_.size(); reel < reels_.size(); ++reel) {
        if (elapsed_ > kReelMotions[reel].stopsAfterSeconds) {
            // Each reel draws its own result at the moment it stops; nothing is decided when the
            // spin starts.
            results_.push_back(getResult(FakeRandom::randFloat(0, 1)));
            reels_[reel].stopAt(results_.back());
        } else {
            reels_[reel].turn(kReelMotions[reel].pointsPerStep);
        }
    }
    if (results_.size() == reels_.size()) finishSpin();
}

int GamblingMachine::getResult(float fraction) {
    const int count = resultCount();
    if (count == 0) return 0;
    // With 15 results a share is about 0.067. The fraction 0.5 gives result 7, since 7 shares make
    // 0.467 and 8 make 0.533. The loop's upper bound keeps a fraction of 1 at result 14.
    const auto share = static_cast<float>(1.0 / count);
    int result = 0;
    while (result < count - 1 && static_cast<float>(result + 1) * share <= fraction) ++result;
    return result;
}

void GamblingMachine::finishSpin() {
    // Counts equal results, type and level together. Results 4, 4 and 9 give the labels x2, x2 and
    // x1; a jackpot needs all three alike.
    const auto timesDrawn = [this](int result) { return static_cast<int>(std::ranges::count(results_, result)); };
    for (std::size_t reel = 0; reel < reels_.size(); ++reel) {
        if (BitmapLabel* label = reels_[reel].multiplier)
            label->setString(formatText("x%d", timesDrawn(results_[reel])));
    }
    jackpot_ = timesDrawn(results_.front()) == kReelCount;
    unschedule(kReelTimer);
    setShow(false);
    LevelScene::shared()->resumeFromGbm();
}

void GamblingMachine::disappearFinish() {
    setVisible(false);
    RoadLevelLayer::shared()->gamblingCallBack(results_, jackpot_);
}

}  // namespace lanehold
