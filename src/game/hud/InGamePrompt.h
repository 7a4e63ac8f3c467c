#pragma once

#include <string>

#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class Sprite;

/// Announces a new wave. How it comes, stays and goes is up to the timeline that the wave names.
class InGamePrompt : public UIBase {
public:
    static InGamePrompt* create() { return makeAutoreleased<InGamePrompt>(); }
    /// Null until its layout has been loaded.
    static InGamePrompt* shared() { return shared_; }

    InGamePrompt() { shared_ = this; }
    ~InGamePrompt() override {
        if (shared_ == this) shared_ = nullptr;
    }
    bool bindMember(const MemberBinding& member) override;

    /// Without `show` it hides the icon and ignores `path`.
    void setIconImage(const std::string& path, bool show);
    void setLabelStr(const std::string& text);
    void playAnim(const std::string& name) { playAnimation(name); }

private:
    static inline InGamePrompt* shared_ = nullptr;

    Sprite* icon_ = nullptr;
    BitmapLabel* label_ = nullptr;
};

}  // namespace lanehold
