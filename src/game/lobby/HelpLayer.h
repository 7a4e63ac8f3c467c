#pragma once

#include <string_view>

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class MenuItem;
class Sprite;

/// The two help pages. The first lies over the second and is hidden to show it. Modal while visible.
class HelpLayer : public UIBase, public UISoundEffect {
public:
    static HelpLayer* create() { return makeAutoreleased<HelpLayer>(); }
    bool init() override;

    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    bool onTouchBegan(const Touch& /*touch*/) override { return isVisible(); }

    /// Always opens on the first page.
    void setShow(bool show);
    /// The close button; the back key presses it too.
    void onClickExit();

private:
    void onClickNext();
    void onClickPre();
    void showFirstPage(bool first);

    Sprite* firstHelp_ = nullptr;
    Sprite* secondHelp_ = nullptr;
    MenuItem* menuLeft_ = nullptr;
    MenuItem* menuRight_ = nullptr;
};

}  // namespace lanehold
