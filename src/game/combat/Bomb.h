#pragma once

#include <string_view>

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

/// One screen of the bomb sweep. Its timeline "loop" calls "bombEnd" once.
class Bomb : public UIBase, public UISoundEffect {
public:
    static Bomb* create() { return makeAutoreleased<Bomb>(); }

    /// Showing the bomb sets it off.
    void setShow(bool show);
    void bombEnd(Node* sender);

    LayoutHandler resolveTimelineCall(std::string_view name) override;
};

}  // namespace lanehold
