#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The screen between battles: the level map and the way to the upgrades.
class LobbyLayer : public UIBase {
public:
    static LobbyLayer* create() { return makeAutoreleased<LobbyLayer>(); }

    void setShow(bool show);
    void initLabel(bool intro);
    void setDiamondNum(int gems);
    void setCanTouch(bool canTouch);
    /// Plays "close", whose end draws the curtain that leads into the battle.
    void playClose();
    void initTeach(int curtainType);
    void stopFlagAni();
    void popAdvertisement();
};

}  // namespace lanehold
