#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// Sells levels of soldiers (mode 0) and buildings (mode 1).
class SoldierLvUpLayer : public UIBase {
public:
    static SoldierLvUpLayer* create() { return makeAutoreleased<SoldierLvUpLayer>(); }

    void initTable();
    void setShow(bool show, int mode);
    /// The close button; the back key presses it too.
    void onClickX();
};

}  // namespace lanehold
