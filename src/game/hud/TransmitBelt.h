#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

class SoldierCard;

/// The conveyor of soldier cards that stands in for the summon bar on card levels.
class TransmitBelt : public UIBase {
public:
    static TransmitBelt* create() { return makeAutoreleased<TransmitBelt>(); }

    /// Hiding throws the cards away.
    void setShow(bool show);
    void tickCard(float dt);

    int getCardNum() const;
    /// Appends the card to the list and adds it as a child.
    void addCard(SoldierCard* card);
};

}  // namespace lanehold
