#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The settings popup.
class SettingLayer : public UIBase {
public:
    static SettingLayer* create() { return makeAutoreleased<SettingLayer>(); }
};

}  // namespace lanehold
