#pragma once

#include <string_view>

#include "engine/ui/Label.h"

/// For a screen's members, which stay null when its layout lacks them.
namespace lanehold {

inline void showText(Label* label, std::string_view text) {
    if (label) label->setString(text);
}

inline void showText(Label* label, std::string_view text, Color3 color) {
    showText(label, text);
    if (label) label->setColor(color);
}

inline void showIfBound(Node* node, bool show) {
    if (node) node->setVisible(show);
}

}  // namespace lanehold
