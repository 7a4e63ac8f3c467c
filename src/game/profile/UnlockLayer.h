#pragma once

#include <string>
#include <string_view>

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class Sprite;

/// The popup that announces one thing that a battle has opened: a unit, a building, or a group of further levels.
/// Once it has closed it asks the result screen for the next.
class UnlockLayer : public UIBase, public UISoundEffect {
public:
    static UnlockLayer* create() { return makeAutoreleased<UnlockLayer>(); }
    /// Null until its layout has been loaded.
    static UnlockLayer* shared();

    UnlockLayer();
    ~UnlockLayer() override;

    /// An attribute announcement has no picture and ignores `iconPath`.
    void initShow(const std::string& title, const std::string& content, bool isAttribute, const std::string& iconPath);
    /// The popup stays visible until its closing animation ends.
    void setShow(bool show);

    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;
    bool onTouchBegan(const Touch&) override { return isVisible(); }

private:
    void onOk();
    void onClose();

    Node* attUpNode_ = nullptr;
    Node* itemUpNode_ = nullptr;
    Sprite* itemIcon_ = nullptr;
    BitmapLabel* contentLabel_ = nullptr;
    BitmapLabel* titleLabel_ = nullptr;
    bool isAttribute_ = false;
};

}  // namespace lanehold
