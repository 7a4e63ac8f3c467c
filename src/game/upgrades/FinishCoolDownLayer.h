#pragma once

#include <string_view>

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;

/// Offers to end an upgrade cooldown for gems, and then has the level-up screen buy the level that was waiting. Its
/// one price covers both.
class FinishCoolDownLayer : public UIBase, public UISoundEffect {
public:
    static FinishCoolDownLayer* create() { return makeAutoreleased<FinishCoolDownLayer>(); }

    bool init() override;
    /// The screen that opens the dialog; it is not held.
    void setCaller(Node* caller) { caller_ = caller; }
    /// The waiting level's own price. It comes before `setShow`.
    void setUpPrice(int price) { levelPrice_ = price; }
    /// `kind` is an `UpgradeTab`.
    void setShow(bool show, int kind);
    void initShow(int kind) { kind_ = kind; }
    void updatePrice();
    /// The close button; the back key presses it too.
    void onClickX();

    bool onTouchBegan(const Touch&) override { return isVisible(); }
    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;

private:
    void onClickFinish();
    void payForCooldown();

    BitmapLabel* priceLabel_ = nullptr;
    BitmapLabel* firstHint_ = nullptr;
    BitmapLabel* secondHint_ = nullptr;

    Node* caller_ = nullptr;
    int kind_ = 0;
    /// As last shown, which is what the player agrees to.
    int cooldownPrice_ = 0;
    int levelPrice_ = 0;
};

}  // namespace lanehold
