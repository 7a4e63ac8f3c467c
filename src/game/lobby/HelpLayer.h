#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The two help pages.
class HelpLayer : public UIBase {
public:
    static HelpLayer* create() { return makeAutoreleased<HelpLayer>(); }

    void setShow(bool show);
    /// The close button; the back key presses it too.
    void onClickExit();
};

}  // namespace lanehold
