#include "game/hud/InGameTowerIcon.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ProgressTimer.h"
#include "game/core/ResourceManager.h"

namespace lanehold {
namespace {

constexpr float kFreshOverlayPercent = 1;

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

void InGameTowerIcon::setNum(int count) {
    if (!countLabel_) {
        countLabel_ = BitmapLabel::create("", "fonts/floatNum.fnt");
        if (!countLabel_) return;
        addOverPicture(countLabel_);
    }
    countLabel_->setString(count == 0 ? "" : std::to_string(count));
}

void InGameTowerIcon::hideTriangles() {
    for (Sprite* triangle : triangles_) {
        if (triangle) triangle->setVisible(false);
    }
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
