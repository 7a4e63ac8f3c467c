#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/ControlEvent.h"

namespace lanehold {

/// A button that takes its own touches and reports both the press and the release, for things that are held down.
/// It refuses touches while it is disabled, or it or an ancestor is hidden.
class ControlButton : public Button {
public:
    using Callback = std::function<void(Node* sender, ControlEvent event)>;

    static ControlButton* create() { return makeAutoreleased<ControlButton>(); }
    ControlButton();

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// Forgets a held touch without an event: whoever would hear it is leaving too.
    void onExit() override;

private:
    void report(ControlEvent event, std::optional<int> pressingTouch);

    Callback callback_;
    std::optional<int> pressingTouch_;
};

}  // namespace lanehold
