#pragma once

#include "game/hud/TalkScreen.h"

namespace lanehold {

/// Story dialogue between two speakers, each with a face, around an optional picture.
class TalkLayer : public TalkScreen {
public:
    static TalkLayer* create() { return makeAutoreleased<TalkLayer>(); }

    bool bindMember(const MemberBinding& member) override;
    void setAllVisable(bool visible) override;

private:
    void showPictures(const TalkConfig& line) override;
    void onTalkEnded(const Touch& touch) override;

    Sprite* picView_ = nullptr;
    Sprite* rightPeople_ = nullptr;
    Sprite* leftFace_ = nullptr;
    Sprite* rightFace_ = nullptr;
    /// Only a mark: a tap anywhere advances.
    Sprite* skipBtn_ = nullptr;
};

}  // namespace lanehold
