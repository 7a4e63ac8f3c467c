/*
 * Finds labels and pictures among the nodes that a screen has not hidden. The searches go through
 * `all`, which drops a hidden node with its whole subtree, so an empty result can mean hidden as
 * well as absent.
 */
#include "game/support/Sight.h"

#include "engine/layout/TimelineManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/core/ResourceManager.h"

namespace lanehold::sight {

std::vector<std::string> texts(Node& root) {
    std::vector<std::string> found;
    for (const Label* shown : all<Label>(root)) {
        if (!shown->getString().empty()) found.push_back(shown->getString());
    }
    return found;
}

Node* label(Node& root, std::string_view text) {
    for (Label* shown : all<Label>(root)) {
        if (shown->getString() == text) return shown;
    }
    return nullptr;
}

std::vector<Node*> pictures(Node& root, const std::string& picture) {
    std::vector<Node*> found;
    const std::string key = "texture/" + picture + ".png";
    ResourceManager* resources = ResourceManager::shared();
    // A pack that only layouts use is unknown to the resource manager.
    if (!resources->getImage(key)) loadResourceByPath(resources, (key.substr(0, key.rfind('/')) + ".plist").c_str());
    // A picture still unknown after the load matches no sprite, so the result is empty. Texture
    // and rectangle must both agree, because the pictures of one pack can share a texture and
    // differ only in their rectangle.
    const SmallImageInfo* image = resources->getImage(key);
    for (Sprite* sprite : all<Sprite>(root)) {
        if (image && sprite->getTexture() == image->texture.get() && sprite->getShape().rect == image->rect)
            found.push_back(sprite);
    }
    return found;
}

Vec2 middle(const Node& node) {
    return node.convertToWorldSpace(Rect::at({}, node.getContentSize()).center());
}

std::string timeline(const Node& root) {
    return std::string(TimelineManager::of(&root)->runningName());
}

}  // namespace lanehold::sight
