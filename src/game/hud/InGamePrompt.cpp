/*
 * Binds the layout's icon and label, then changes them on request; until a member is bound, its
 * setter does nothing.
 */
#include "game/hud/InGamePrompt.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/core/ResourceManager.h"

namespace lanehold {

bool InGamePrompt::bindMember(const MemberBinding& member) {
    return member.to("Icon", icon_) || member.to("label", label_);
}

void InGamePrompt::setIconImage(const std::string& path, bool show) {
    if (!icon_) return;
    // Hiding keeps the last picture on the sprite.
    if (show) ResourceManager::shared()->updateSpriteTextureByImagePath(icon_, path);
    icon_->setVisible(show);
}

void InGamePrompt::setLabelStr(const std::string& text) {
    if (label_) label_->setString(text);
}

}  // namespace lanehold
