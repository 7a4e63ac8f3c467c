#pragma once

#include <vector>

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class SoldierCard;

/// The conveyor of soldier cards that stands in for the summon bar on card levels. A tap deploys a card's unit free.
class TransmitBelt : public UIBase, public UISoundEffect {
public:
    /// Cards beyond these wait unseen.
    static constexpr int kCapacity = 6;

    static TransmitBelt* create() { return makeAutoreleased<TransmitBelt>(); }
    bool init() override;

    /// Hiding throws the cards away.
    void setShow(bool show);
    /// Slides each card towards its place in the queue.
    void tickCard(float dt);

    /// Oldest first.
    const std::vector<SoldierCard*>& getCards() const { return cards_; }
    int getCardNum() const { return static_cast<int>(cards_.size()); }
    /// Appends the card to the list and adds it as a child.
    void addCard(SoldierCard* card);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    SoldierCard* findCardUnder(const Touch& touch) const;

    std::vector<SoldierCard*> cards_;
};

}  // namespace lanehold
