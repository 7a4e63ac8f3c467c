#pragma once

#include <string_view>

#include "engine/base/ObjRef.h"
#include "game/lobby/dormant/SettingsPopup.h"

namespace lanehold {

class BitmapLabel;

/// The settings popup: the music and effect switches, and the ways to the help overlay, the about popup and the
/// more-games link.
class SettingLayer : public SettingsPopup<SettingLayer> {
public:
    static SettingLayer* create() { return makeAutoreleased<SettingLayer>(); }

    /// Shows the switches as they stand.
    void postLoaded() override;

    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;

private:
    void onCancel();
    void onMusic();
    void onEffect();
    void onHelp();
    void onAbout();
    void onMoreGame();
    void showSwitches();

    ObjRef<BitmapLabel> musicLabel_;
    ObjRef<BitmapLabel> effectLabel_;
};

}  // namespace lanehold
