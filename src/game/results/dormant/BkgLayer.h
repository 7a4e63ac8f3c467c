#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "game/shell/UIBase.h"

namespace lanehold {

class ControlButton;
class Label;
class Sprite;

/// A pause pop-up with three star-condition rows and three buttons. It acts on nothing itself: its owner fills the rows
/// and hears every button through one callback, telling them apart by tag.
class BkgLayer : public UIBase {
public:
    enum ButtonTag { Tag_Menu = 0, Tag_Restart = 1, Tag_Resume = 2 };

    ~BkgLayer() override;
    bool init() override;
    void onEnter() override;

    /// The target is not retained. Both must be set for the buttons to call anything.
    template <class Target>
    void setCallbackFunc(Target* target, void (Target::*selector)(Node* sender)) {
        target_ = target;
        selector_ = {};
        if (target && selector) selector_ = [target, selector](Node* sender) { (target->*selector)(sender); };
    }

    // Each shows or hides the row's star, condition and progress, and gives the two labels their texts.
    void setFirstCondition(const char* condition, const char* progress, bool shown);
    void setSecondCondition(const char* condition, const char* progress, bool shown);
    void setThirdCondition(const char* condition, const char* progress, bool shown);
    /// Fills the three rows with sample texts.
    void setShowData();

    void setZoomChange(float scale) { setScale(scale); }
    /// An absolute position.
    void setMoveChange(Vec2 position) { setPosition(position); }
    void showAction() {}
    void callbackRemoveActionWhenDidAction(Node* node);

    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveControlHandler(std::string_view name) override;

private:
    static constexpr int kRows = 3;

    /// One star condition of the panel.
    struct Row {
        Sprite* star = nullptr;
        Label* condition = nullptr;
        Label* progress = nullptr;
    };

    void setCondition(int row, const char* condition, const char* progress, bool shown);
    void onMenuItemUp(Node* sender, ControlEvent event);
    void onRestartItemUp(Node* sender, ControlEvent event);
    void onResumeItemUp(Node* sender, ControlEvent event);
    void report(const char* trace, Node* sender, ControlEvent event);

    Label* title_ = nullptr;
    Label* day_ = nullptr;
    std::array<Row, kRows> rows_{};
    ControlButton* menuItem_ = nullptr;
    ControlButton* restartItem_ = nullptr;
    ControlButton* resumeItem_ = nullptr;

    void* target_ = nullptr;
    std::function<void(Node*)> selector_;
};

}  // namespace lanehold
