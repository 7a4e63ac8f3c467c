/*
 * Shows the help as one modal layer whose paging only switches the visibility of the upper page
 * and of the two arrows.
 */
#include "game/lobby/HelpLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

namespace lanehold {

bool HelpLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool HelpLayer::bindMember(const MemberBinding& member) {
    return member.to("firstHelp", firstHelp_) || member.to("secondHelp", secondHelp_) ||
           member.to("menuLeft", menuLeft_) || member.to("menuRight", menuRight_);
}

LayoutHandler HelpLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onClickExit", &HelpLayer::onClickExit},
                           {"onClickNext", &HelpLayer::onClickNext},
                           {"onClickPre", &HelpLayer::onClickPre}});
}

void HelpLayer::setShow(bool show) {
    if (show) {
        // The page is reset before the layer becomes visible, so a reopened help does not flash
        // the page it was closed on.
        showFirstPage(true);
        // It comes up at once, over the button that opened it.
        holdWhileAppearing(*this);
    }
    setVisible(show);
}

void HelpLayer::onClickExit() {
    playUISoundEffect("onClickExit");
    setShow(false);
}

void HelpLayer::onClickNext() {
    // The visible arrow doubles as the record of which page is open. A press that arrives while it
    // is hidden does nothing, not even a sound.
    if (!menuRight_ || !menuRight_->isVisible()) return;
    playUISoundEffect("onClickNext");
    showFirstPage(false);
}

void HelpLayer::onClickPre() {
    if (!menuLeft_ || !menuLeft_->isVisible()) return;
    playUISoundEffect("onClickPre");
    showFirstPage(true);
}

void HelpLayer::showFirstPage(bool first) {
    if (menuLeft_) menuLeft_->setVisible(!first);
    if (firstHelp_) firstHelp_->setVisible(first);
    if (menuRight_) menuRight_->setVisible(first);
}

}  // namespace lanehold
