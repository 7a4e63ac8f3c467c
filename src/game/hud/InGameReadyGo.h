#pragma once

#include <string_view>

#include "game/shell/UIBase.h"

namespace lanehold {

/// The call that opens a battle, which waits until the timeline "show" calls "readyGoEnd".
class InGameReadyGo : public UIBase {
public:
    static InGameReadyGo* create() { return makeAutoreleased<InGameReadyGo>(); }
    /// Null until its layout has been loaded.
    static InGameReadyGo* shared() { return shared_; }

    InGameReadyGo() { shared_ = this; }
    ~InGameReadyGo() override {
        if (shared_ == this) shared_ = nullptr;
    }
    LayoutHandler resolveTimelineCall(std::string_view name) override;

    void playAnim();

private:
    void readyGoEnd();

    static inline InGameReadyGo* shared_ = nullptr;
};

}  // namespace lanehold
