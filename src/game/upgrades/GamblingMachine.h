#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The slot machine that a chest opens. It lets the battle go on through `LevelScene::resumeFromGbm`.
class GamblingMachine : public UIBase {
public:
    static GamblingMachine* create() { return makeAutoreleased<GamblingMachine>(); }

    void initTable();
    void setShow(bool show);
    /// Stops a spin and hides at once: nothing is handed over and nothing resumed.
    void cancel();
    /// The close button; the back key presses it too.
    void onClickX();
};

}  // namespace lanehold
