/*
 * Draws a trap's button from a layout picture and three triangles, and adds a sector overlay, a
 * count label and a glow in code. The charge, the count and the look are set independently of each
 * other, while showLook and hideTriangles both act on the triangles. The picture has to be bound
 * before the other nodes are added, because they take their position from it at that moment.
 */
#include "game/hud/InGameTowerIcon.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ProgressTimer.h"
#include "game/core/ResourceManager.h"

namespace lanehold {
namespace {

constexpr float kFreshOverlayPercent = 1;

constexpr const char* kGlowPicture = "texture/InGame.pkg/towerHalo.png";
/// Behind the tile, the picture and the glow that the timelines flash.
constexpr int kGlowZOrder = -1;
/// Past the rim all round, short of the next icon's.
constexpr float kGlowScale = 1.2f;
// The name lets showLook stop the running pulse before it starts another.
constexpr const char* kPulseAction = "pulse";
constexpr float kPulseSeconds = 0.45f;

/// How each look colours the glow, the trap's picture, and how far the glow pulses.
struct LookStyle {
    bool glows = false;
    Color3 glow{};
    Color3 picture{};
    // kOpaque here means a steady glow without a pulse.
    std::uint8_t dimmest = kOpaque;
    bool pointsAtIcon = false;
};

LookStyle styleOf(InGameTowerIcon::Look look) {
    switch (look) {
        case InGameTowerIcon::Look::Charging: return {.picture = {255, 255, 255}};
        // Gold, breathing slowly.
        case InGameTowerIcon::Look::Ready: return {true, {255, 214, 64}, {255, 255, 255}, 150, false};
        // Bright green-white, with the arrows closing in on it: this one listens for the lane.
        case InGameTowerIcon::Look::Chosen: return {true, {170, 255, 120}, {255, 255, 255}, 230, true};
        // The colour of fire, flickering, and the picture glows with it.
        case InGameTowerIcon::Look::AtWork: return {true, {255, 84, 24}, {255, 170, 120}, 90, false};
    }
    return {};
}

}  // namespace

bool InGameTowerIcon::bindMember(const MemberBinding& member) {
    return member.to("lightPick", picture_) || member.to("trangleL", triangles_[0]) ||
           member.to("trangleR", triangles_[1]) || member.to("trangleD", triangles_[2]);
}

void InGameTowerIcon::setImagePath(const std::string& path) {
    ResourceManager::shared()->updateSpriteTextureByImagePath(picture_, path);
}

void InGameTowerIcon::initProgress(const std::string& path) {
    overlay_ = ProgressTimer::create(ResourceManager::shared()->createSpriteByImagePath(path));
    overlay_->setReverseDirection(true);
    overlay_->setPercentage(kFreshOverlayPercent);
    addOverPicture(overlay_);
}

void InGameTowerIcon::setProgressRate(float percent) {
    if (overlay_) overlay_->setPercentage(percent);
}

// The label is made on the first call, and the next call tries again if that failed.
void InGameTowerIcon::setNum(int count) {
    if (!countLabel_) {
        countLabel_ = BitmapLabel::create("", "fonts/floatNum.fnt");
        if (!countLabel_) return;
        addOverPicture(countLabel_);
    }
    countLabel_->setString(count == 0 ? "" : std::to_string(count));
}

// Leaves look_ alone, so showing the same look again does not bring the triangles back.
void InGameTowerIcon::hideTriangles() {
    for (Sprite* triangle : triangles_) {
        if (triangle) triangle->setVisible(false);
    }
}

void InGameTowerIcon::showLook(Look look) {
    // Repeating a look must not restart its pulse. As look_ starts as Charging, a first call with
    // Charging changes nothing, and the layout's colours and triangles stay.
    if (look == look_) return;
    look_ = look;
    const LookStyle style = styleOf(look);
    if (style.glows && !lookGlow_) {
        lookGlow_ = ResourceManager::shared()->createSpriteByImagePath(kGlowPicture);
        if (picture_) lookGlow_->setPosition(picture_->getPosition());
        lookGlow_->setScale(kGlowScale);
        addChild(lookGlow_, kGlowZOrder);
    }
    if (lookGlow_) {
        // The old pulse goes first, or it would keep overwriting the opacity set below, which in
        // turn clears whatever level the pulse stopped at.
        lookGlow_->stopAction(kPulseAction);
        lookGlow_->setVisible(style.glows);
        lookGlow_->setColor(style.glow);
        lookGlow_->setOpacity(kOpaque);
        // Ready, for example, fades to 150 and back in 0.45 + 0.45 = 0.9 seconds, over and over.
        if (style.glows && style.dimmest < kOpaque) {
            lookGlow_->runAction(act::repeatForever(act::sequence(
                                     {act::fadeTo(kPulseSeconds, style.dimmest), act::fadeTo(kPulseSeconds, kOpaque)})),
                                 kPulseAction);
        }
    }
    if (picture_) picture_->setColor(style.picture);
    for (Sprite* triangle : triangles_) {
        if (triangle) triangle->setVisible(style.pointsAtIcon);
    }
}

// Defined here because turning a Sprite pointer into a Node pointer needs the full Sprite type,
// which the header only declares.
const Node* InGameTowerIcon::getLookGlow() const {
    return lookGlow_;
}

void InGameTowerIcon::setLocked() {
    locked_ = true;
    setImagePath("texture/InGame.pkg/skillLock.png");
    if (overlay_) overlay_->setVisible(false);
}

void InGameTowerIcon::addOverPicture(Node* node) {
    if (picture_) node->setPosition(picture_->getPosition());
    addChild(node);
}

}  // namespace lanehold
