#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// Offers to end an upgrade cooldown for gems.
class FinishCoolDownLayer : public UIBase {
public:
    static FinishCoolDownLayer* create() { return makeAutoreleased<FinishCoolDownLayer>(); }

    void setCaller(Node* caller);
    void setUpPrice(int price);
    void setShow(bool show, int kind);
    /// The close button; the back key presses it too.
    void onClickX();
};

}  // namespace lanehold
