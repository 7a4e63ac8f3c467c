#pragma once

#include <string_view>

#include "game/lobby/dormant/SettingsPopup.h"

namespace lanehold {

/// The about popup of the settings popup, closed by its cancel button.
class AboutGameLayer : public SettingsPopup<AboutGameLayer> {
public:
    static AboutGameLayer* create() { return makeAutoreleased<AboutGameLayer>(); }

    LayoutHandler resolveMenuHandler(std::string_view name) override;

private:
    void onCancel() { setShow(false); }
};

}  // namespace lanehold
