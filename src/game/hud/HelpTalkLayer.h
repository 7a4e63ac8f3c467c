#pragma once

#include <string>

#include "game/shell/UIBase.h"

namespace lanehold {

/// The tutorial's talk.
class HelpTalkLayer : public UIBase {
public:
    static HelpTalkLayer* create() { return makeAutoreleased<HelpTalkLayer>(); }

    void initShow(const std::string& talkPath);
    /// Hides a talk that was not read to its end: the next one starts at its first line.
    void dismiss();
};

}  // namespace lanehold
