#pragma once

#include <string>

#include "game/hud/TalkScreen.h"

namespace lanehold {

/// The tutorial's talk: one speaker, whose lines cannot be tapped away before there was time to read them. Its end
/// places the pointer that the tutorial's step asks for.
class HelpTalkLayer : public TalkScreen {
public:
    static HelpTalkLayer* create() { return makeAutoreleased<HelpTalkLayer>(); }

    void initShow(const std::string& talkPath) override;
    bool acceptsTap() const override { return canTouch_ && TalkScreen::acceptsTap(); }

private:
    void setCanTouch() { canTouch_ = true; }
    void onTalkEnded(const Touch& touch) override;

    bool canTouch_ = false;
};

}  // namespace lanehold
