#pragma once

#include <string>

#include "game/shell/UIBase.h"

namespace lanehold {

class SoldierLvUpLayer;

/// Offers to unlock an upgrade early for gems.
class LockPayLayer : public UIBase {
public:
    static LockPayLayer* create() { return makeAutoreleased<LockPayLayer>(); }

    void setLevelUpLayer(SoldierLvUpLayer* screen);
    void setIndex(int index);
    /// 0 for a soldier, anything else for a building.
    void setType(int type);
    void setPlace(const std::string& place);
    void setShow(bool show);
    /// The close button; the back key presses it too.
    void onClickX();
};

}  // namespace lanehold
