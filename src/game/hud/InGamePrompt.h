#pragma once

#include <string>

#include "game/shell/UIBase.h"

namespace lanehold {

/// Announces a new wave.
class InGamePrompt : public UIBase {
public:
    static InGamePrompt* create() { return makeAutoreleased<InGamePrompt>(); }
    /// Null until its layout has been loaded.
    static InGamePrompt* shared() { return shared_; }

    InGamePrompt() { shared_ = this; }
    ~InGamePrompt() override {
        if (shared_ == this) shared_ = nullptr;
    }

    void setIconImage(const std::string& path, bool show);
    void setLabelStr(const std::string& text);
    void playAnim(const std::string& name);

private:
    static inline InGamePrompt* shared_ = nullptr;
};

}  // namespace lanehold
