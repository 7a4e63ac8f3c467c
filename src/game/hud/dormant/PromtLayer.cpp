/*
 * Plays prompts and countdown figures on two labels, and chains them into a level's opening. Each
 * motion ends in a callback, and while `sequenceRunning_` is set these callbacks advance `step_`
 * and start the next text. The title's end starts the first figure, each figure's end starts the
 * next or the last word, and the end of that word starts the level. Outside a sequence the
 * callbacks start nothing further.
 */
#include "game/hud/dormant/PromtLayer.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/LevelScene.h"
#include "game/hud/dormant/PromtEffect.h"
#include "game/shell/dormant/Widgets.h"

namespace lanehold {
namespace {

enum Step : int { kTitleStep = 0, kSecondFigureStep = 2, kLastFigureStep = 3 };

constexpr float kPromptScale = 0.5f;

/// The countdown drops in from above the window, as shares of its height, grows, and swells away.
constexpr float kCountdownStartY = 1.1f;
// Start less drop is 1.1 - 0.6 = 0.5, so the figure stops at mid-window: at height 600 it falls
// from 660 by 360 to 300.
constexpr float kCountdownDrop = 0.6f;
constexpr float kCountdownStartScale = 0.1f;
constexpr float kDropSeconds = 0.3f;
constexpr float kDroppedScale = 0.6f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kSwellSeconds = 0.6f;
constexpr float kSwollenScale = 2;

}  // namespace

void PromtLayer::initData(LevelScene* scene, Node* owner) {
    scene_ = scene;
    owner_ = owner;
}

void PromtLayer::onEnter() {
    ColorLayer::onEnter();
    countdownLabel();
    promptLabel();
}

// Made on first use and then reused. If the label cannot be made the pointer stays null, and the
// next call tries again.
BitmapLabel* PromtLayer::promptLabel() {
    if (promptLabel_) return promptLabel_;
    promptLabel_ = widgets::addLabel(*this, "fonts/huakang.fnt", Rect::at({}, winSize()).center());
    if (promptLabel_) promptLabel_->setScale(kPromptScale);
    return promptLabel_;
}

BitmapLabel* PromtLayer::countdownLabel() {
    if (countdownLabel_) return countdownLabel_;
    countdownLabel_ = widgets::addLabel(*this, "fonts/big.fnt", {});
    if (countdownLabel_) countdownLabel_->setVisible(false);
    return countdownLabel_;
}

void PromtLayer::addNormalPromt(const std::string& text) {
    BitmapLabel* label = promptLabel();
    if (!label) return;
    // Stopping the old motion also drops its end callback, so a replaced prompt never reports its
    // end. The last run may have left the label hidden, faded or mid-swell, hence the resets
    // below.
    label->stopAllActions();
    label->setString(text);
    label->setVisible(true);
    label->setOpacity(kOpaque);
    label->setScale(kPromptScale);
    label->runAction(PromtEffect::normalPromtEffect([this] { onPromtEnd(); }));
}

void PromtLayer::addStartLevelPromt(const std::string& title, const std::string& finalText) {
    title_ = title;
    finalText_ = finalText;
    sequenceRunning_ = true;
    step_ = kTitleStep;
    addNormalPromt(title_);
}

void PromtLayer::onPromtEnd() {
    if (promptLabel_) promptLabel_->setVisible(false);
    if (!sequenceRunning_) return;
    // The increment follows the comparison: after the title `step_` goes from 0 to 1 and "3"
    // appears. After the last word it is already 4, so the sequence ends instead.
    if (step_++ == kTitleStep) {
        addCountDownPromt(countdown_[0]);
        return;
    }
    sequenceRunning_ = false;
    if (scene_) scene_->startLevel();
}

void PromtLayer::addCountDownPromt(const std::string& text) {
    BitmapLabel* label = countdownLabel();
    if (!label) return;
    const Size window = winSize();
    label->stopAllActions();
    label->setString(text);
    label->setVisible(true);
    label->setOpacity(kOpaque);
    label->setScale(kCountdownStartScale);
    label->setPosition(window.width / 2, kCountdownStartY * window.height);
    label->runAction(act::sequence({
        act::spawn({act::moveBy(kDropSeconds, {0, -kCountdownDrop * window.height}),
                    act::scaleTo(kDropSeconds, kDroppedScale)}),
        act::scaleTo(kGrowSeconds, 1),
        act::spawn({act::scaleTo(kSwellSeconds, kSwollenScale), act::fadeOut(kSwellSeconds)}),
        act::call([this] { onCountDownEnd(); }),
    }));
}

void PromtLayer::onCountDownEnd() {
    if (!sequenceRunning_) return;
    // Step 2 shows "2" and step 3 shows "1"; at step 4 the figures are used up and the last word
    // follows.
    ++step_;
    if (step_ == kSecondFigureStep) {
        addCountDownPromt(countdown_[1]);
    } else if (step_ == kLastFigureStep) {
        addCountDownPromt(countdown_[2]);
    } else {
        addNormalPromt(finalText_);
    }
}

}  // namespace lanehold
