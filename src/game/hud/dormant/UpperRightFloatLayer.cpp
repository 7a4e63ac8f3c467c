/*
 * Shows the gem total in a corner panel and, below it, three icon-and-number counters that are
 * switched on separately. `initData` builds all of it; the setters then only replace text, and
 * each counter's visibility is changed through `Counter::show`. A tap on the panel asks the battle
 * scene to add gems.
 */
#include "game/hud/dormant/UpperRightFloatLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/hud/dormant/ClockText.h"
#include "game/shell/BoundNodes.h"

namespace lanehold {
namespace {

constexpr int kMenuZ = 1;
constexpr const char* kGemPicture = "texture/InGame.pkg/diamondBkg.png";
constexpr const char* kCounterFont = "fonts/num02.fnt";
constexpr float kCornerInset = 4;
/// Of the number from the panel's right end and from its middle.
constexpr Vec2 kNumberOffset{-30, -4};
/// Of the point where gems arrive, from the panel's left end and from its middle.
constexpr float kArrivalX = 15;
/// What the panel's button gives, for trying the screens out.
constexpr int kGiftGems = 1000;

/// The counters hang in rows below the panel.
constexpr float kRowHeight = 36;
constexpr float kIconGap = 6;
enum CounterRow : int { kTimeRow = 0, kHealthRow = 1, kWavesRow = 2 };
constexpr float kLargeCounter = 0.8f;
constexpr float kSmallCounter = 0.4f;

}  // namespace

void UpperRightFloatLayer::initData(LevelScene* scene) {
    scene_ = scene;
    Menu& menu = *addMenu(kMenuZ);
    gemItem_ = addItem(menu, {kGemPicture, kGemPicture}, {}, [this] { onGems(); });
    const Size panel = gemItem_->getContentSize();
    // The layer is fitted to the panel alone. The counters are its direct children and hang at
    // negative heights, outside that box.
    fitToMenu(menu, panel);
    gemLabel_ = addNumber(Vec2{panel.width, panel.height / 2} + kNumberOffset);

    // A placeholder stays until the matching setter runs, so a clock shown before `setRemainTime`
    // reads 01:34.
    time_ = addCounter("texture/InGame.pkg/clockIcon.png", "01:34", kLargeCounter, kTimeRow);
    health_ = addCounter("texture/InGame.pkg/redHeart.png", "x19", kLargeCounter, kHealthRow);
    waves_ = addCounter("texture/InGame.pkg/battleWaveIcon.png", "21/47", kSmallCounter, kWavesRow);
    for (const Counter* counter : {&time_, &health_, &waves_}) counter->show(false);

    const Size window = winSize();
    // In a window 960 wide, a panel 150 wide starts at x = 806, which leaves the inset on its
    // right.
    setPosition(window.width - panel.width - kCornerInset, window.height - panel.height - kCornerInset);
}

UpperRightFloatLayer::Counter UpperRightFloatLayer::addCounter(const char* icon, const char* placeholder, float scale,
                                                               int row) {
    // Half a row is added to reach the row's middle: rows 0, 1 and 2 are centred at -18, -54 and
    // -90.
    const float y = -kRowHeight * (static_cast<float>(row) + 0.5f);
    Counter counter;
    counter.icon = widgets::addPicture(*this, icon, {});
    const float iconWidth = counter.icon->getContentSize().width;
    counter.icon->setPosition(iconWidth / 2, y);
    counter.label = widgets::addLabel(*this, kCounterFont, {iconWidth + kIconGap, y}, 0, widgets::kLeftAligned);
    // Without a label the counter is still returned with its icon, so whoever uses `label` has to
    // allow for null.
    if (counter.label) {
        counter.label->setScale(scale);
        counter.label->setString(placeholder);
    }
    return counter;
}

void UpperRightFloatLayer::Counter::show(bool shown) const {
    showIfBound(icon, shown);
    showIfBound(label, shown);
}

void UpperRightFloatLayer::setDiamondNum(int gems) {
    showText(gemLabel_, formatText("%d", gems));
}

Vec2 UpperRightFloatLayer::getDiamondIconPos() const {
    // Before `initData` there is no panel to measure, and the answer is the zero point.
    if (!gemItem_) return {};
    const Vec2 arrival{kArrivalX, gemItem_->getContentSize().height / 2};
    return gemItem_->getParent()->convertToWorldSpace(gemItem_->getPosition() + arrival);
}

void UpperRightFloatLayer::setRemainTime(int seconds) {
    showText(time_.label, clockText(seconds));
}

void UpperRightFloatLayer::setBattleWaveNum(int wave) {
    showText(waves_.label, formatText("%d/%d", wave, allWaves_));
}

void UpperRightFloatLayer::setRemainHp(int health) {
    showText(health_.label, formatText("x%d", health));
}

void UpperRightFloatLayer::onGems() {
    trace("onGems");
    if (scene_) scene_->addDiamond(kGiftGems, false);
}

}  // namespace lanehold
