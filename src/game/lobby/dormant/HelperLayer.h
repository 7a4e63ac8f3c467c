#pragma once

#include "game/lobby/dormant/SettingsPopup.h"

namespace lanehold {

/// The help overlay of the settings popup, as wide as the window. A touch on it closes it once the touch ends.
class HelperLayer : public SettingsPopup<HelperLayer> {
public:
    static HelperLayer* create() { return makeAutoreleased<HelperLayer>(); }

    /// Stretches the overlay from the design width to the window's.
    void postLoaded() override;
    void onTouchEnded(const Touch& /*touch*/) override { setShow(false); }
};

}  // namespace lanehold
