#pragma once

#include <string>

#include "game/shell/UIBase.h"

namespace lanehold {

/// Story dialogue between two speakers.
class TalkLayer : public UIBase {
public:
    static TalkLayer* create() { return makeAutoreleased<TalkLayer>(); }

    void initShow(const std::string& talkPath);
    /// Shows or hides the elements, and lets taps advance the talk only while they show.
    void setAllVisable(bool visible);
    /// Hides a talk that was not read to its end: the next one starts at its first line.
    void dismiss();
};

}  // namespace lanehold
