/*
 * Turns presses on the hero pad into input commands. The layout supplies the buttons through
 * `bindMember` and finds their callbacks by name through `resolveControlHandler`. A walk press
 * sets a held flag and sends one command, and a later event clears the flag; a skill press sends
 * its command and leaves no state behind.
 */
#include "game/hud/UIHero.h"

#include "engine/ui/ControlButton.h"
#include "game/battle/InputCommand.h"

namespace lanehold {

UIHero::~UIHero() {
    // A newer pad may have taken the pointer in its own `init`, and the end of an older one must
    // not clear that.
    if (shared_ == this) shared_ = nullptr;
}

bool UIHero::init() {
    shared_ = this;
    setVisible(false);
    return UIBase::init();
}

bool UIHero::bindMember(const MemberBinding& member) {
    return member.to("btnLeft", leftButton_) || member.to("btnRight", rightButton_) ||
           member.to("btnSkill1", skillButtons_[0]) || member.to("btnSkill2", skillButtons_[1]) ||
           member.to("btnSkill3", skillButtons_[2]);
}

LayoutHandler UIHero::resolveControlHandler(std::string_view name) {
    return exactHandlers(name, {{"btnLeftSelector", &UIHero::onTouchLeft},
                                {"btnRightSelector", &UIHero::onTouchRight},
                                {"btnSkill1Selector", &UIHero::onTouchSkill1},
                                {"btnSkill2Selector", &UIHero::onTouchSkill2},
                                {"btnSkill3Selector", &UIHero::onTouchSkill3}});
}

// A cancelled touch counts as a release, or the hero would walk on for ever.
void UIHero::onTouchLeft(Node* /*sender*/, ControlEvent event) {
    leftDown_ = event == ControlEvent::Down;
    if (leftDown_) InputCommand::touchHeroLeft();
}

void UIHero::onTouchRight(Node* /*sender*/, ControlEvent event) {
    rightDown_ = event == ControlEvent::Down;
    if (rightDown_) InputCommand::touchHeroRight();
}

// The index counts from 0, so the button "btnSkill3" arrives here as 2.
void UIHero::onTouchSkill(int skillIndex, ControlEvent event) {
    if (event == ControlEvent::Down) InputCommand::touchHeroSkill(skillIndex);
}

}  // namespace lanehold
