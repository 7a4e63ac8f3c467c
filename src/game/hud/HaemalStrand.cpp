/*
 * Builds a health bar from three stacked children, the frame, the coloured bar and a small level
 * label, and later updates the bar and the label. createProgress() has to come first, since it
 * makes the bar that setHaemalValue() fills and the label that setLv() writes; before it, neither
 * setter changes anything on the screen.
 */
#include "game/hud/HaemalStrand.h"

#include <string>

#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ProgressTimer.h"
#include "game/core/ResourceManager.h"

namespace lanehold {
namespace {

enum Tag : int { kFrameTag = 0, kBarTag = 1, kLevelTag = 2 };
enum Order : int { kFrameOrder = 1, kBarOrder = 2, kLevelOrder = 3 };

constexpr int kFull = 100;
constexpr float kUnknownPercent = 50;
constexpr float kLevelScale = 0.15f;
/// The level's place: a share of the frame's width left of its centre, and points above it.
constexpr float kLevelInset = 0.3f;
constexpr float kLevelLift = 2;

/// The frame of a health bar of one style, and where the bar sits in it.
struct Look {
    const char* frame;
    Vec2 barPosition;
};

Look lookOf(int style) {
    switch (style) {
        case 1: return {"texture/InGame.pkg/bloodFrame2.png", {10, 1}};
        case 2: return {"texture/InGame.pkg/bloodFrame3.png", {9, 0}};
        case 3: return {"texture/InGame.pkg/bloodFrame1.png", {10, -2}};
        default: return {"texture/InGame.pkg/bloodFrame4.png", {9, 0}};
    }
}

}  // namespace

void HaemalStrand::createProgress(ResourceManager& resources, bool isPlayerTeam, int style) {
    const Look look = lookOf(style);
    ProgressTimer* frame = ProgressTimer::create(resources.createSpriteByImagePath(look.frame));
    frame->setPercentage(kFull);
    addChild(frame, kFrameOrder, kFrameTag);

    const char* barPicture = isPlayerTeam ? "texture/InGame.pkg/bloodBar1.png" : "texture/InGame.pkg/bloodBar2.png";
    bar_ = ProgressTimer::createBar(resources.createSpriteByImagePath(barPicture));
    bar_->setPosition(look.barPosition);
    // Stands at half until the first setHaemalValue() after this.
    bar_->setPercentage(kUnknownPercent);
    addChild(bar_, kBarOrder, kBarTag);

    levelLabel_ = BitmapLabel::create("", "fonts/num03.fnt");
    // The frame and bar work without the label, as setLv() checks for it.
    if (!levelLabel_) return;
    levelLabel_->setScale(kLevelScale);
    // A frame 60 wide puts the label at x -18.
    levelLabel_->setPosition(-frame->getContentSize().width * kLevelInset, kLevelLift);
    addChild(levelLabel_, kLevelOrder, kLevelTag);
}

void HaemalStrand::setHaemalValue(int percent) {
    // A value out of range is ignored, not clamped: 120 leaves the last one standing.
    if (percent < 0 || percent > kFull) return;
    percent_ = percent;
    if (bar_) bar_->setPercentage(static_cast<float>(percent));
}

void HaemalStrand::setLv(int level) {
    if (levelLabel_) levelLabel_->setString(std::to_string(level));
}

}  // namespace lanehold
