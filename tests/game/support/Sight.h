#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// What a player would see of a screen, for tests that should not know its members.
namespace lanehold::sight {

/// The nodes of a class at or below `root` that are not hidden, parents first.
template <class T>
std::vector<T*> all(Node& root) {
    std::vector<T*> found;
    if (!root.isVisible()) return found;
    if (auto* match = dynamic_cast<T*>(&root)) found.push_back(match);
    for (Node* child : root.getChildren()) {
        for (T* match : all<T>(*child)) found.push_back(match);
    }
    return found;
}

/// The labels' texts, without the empty ones.
std::vector<std::string> texts(Node& root);
/// The first label with this text, or null.
Node* label(Node& root, std::string_view text);
/// The sprites that show a picture, named "PACK.pkg/NAME".
std::vector<Node*> pictures(Node& root, const std::string& picture);
/// In world points.
Vec2 middle(const Node& node);
/// The timeline that a layout's root is playing; empty when none.
std::string timeline(const Node& root);

}  // namespace lanehold::sight
