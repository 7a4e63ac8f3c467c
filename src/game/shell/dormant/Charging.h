#pragma once

#include <string>
#include <string_view>

#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;

/// A small layout-file layer with one label and its timelines.
class Charging : public UIBase {
public:
    static Charging* create() { return makeAutoreleased<Charging>(); }

    bool bindMember(const MemberBinding& member) override;

    void playAnim(const std::string& name) { playAnimation(name); }
    /// Nothing without a label.
    void setLabelStr(std::string_view text);

private:
    BitmapLabel* label_ = nullptr;
};

}  // namespace lanehold
