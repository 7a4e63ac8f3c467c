/*
 * Flips the music and effect switches and opens the other popups from the settings menu. The
 * switches, isHaveMusic and isHaveEffect, are not members, so their state does not depend on this
 * popup; the labels are only a picture of them. Whoever changes a switch here has to call
 * showSwitches afterwards, or the label keeps the old wording.
 */
#include "game/lobby/dormant/SettingLayer.h"

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/CurrentLevel.h"
#include "game/core/Translation.h"
#include "game/lobby/dormant/AboutGameLayer.h"
#include "game/lobby/dormant/HelperLayer.h"
#include "game/shell/BoundNodes.h"
#include "game/shell/Switches.h"
#include "game/shell/WebLinks.h"

namespace lanehold {
namespace {

constexpr bool kLooped = true;

/// Both switches are worded alike.
const std::string& switchText(bool on) {
    return localText(on ? "musicOn" : "musicOff");
}

}  // namespace

void SettingLayer::postLoaded() {
    showSwitches();
}

bool SettingLayer::bindMember(const MemberBinding& member) {
    return member.to("musicLabel", musicLabel_) || member.to("effectLabel", effectLabel_);
}

LayoutHandler SettingLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onCancel", &SettingLayer::onCancel},
                           {"onMusic", &SettingLayer::onMusic},
                           {"onEffect", &SettingLayer::onEffect},
                           {"onHelp", &SettingLayer::onHelp},
                           {"onAbout", &SettingLayer::onAbout},
                           {"onMoreGame", &SettingLayer::onMoreGame}});
}

void SettingLayer::onCancel() {
    setShow(false);
}

void SettingLayer::onMusic() {
    playUISoundEffect("onMusic");
    // Flipped before the test, so the branch acts on the new state: a tap while music plays turns
    // the flag off and stops it.
    isHaveMusic = !isHaveMusic;
    if (isHaveMusic) {
        audio().playMusic(kLobbyMusic, kLooped);
    } else {
        audio().stopMusic();
    }
    showSwitches();
}

// The click is heard as effects go off, and not as they come on.
void SettingLayer::onEffect() {
    playUISoundEffect("onEffect");
    isHaveEffect = !isHaveEffect;
    showSwitches();
}

void SettingLayer::onHelp() {
    // Without a living overlay, shared() is null and the tap does nothing; the settings popup
    // stays shown in either case.
    if (HelperLayer* help = HelperLayer::shared()) help->setShow(true);
}

void SettingLayer::onAbout() {
    if (AboutGameLayer* about = AboutGameLayer::shared()) about->setShow(true);
}

void SettingLayer::onMoreGame() {
    openMoreGamesLink();
}

void SettingLayer::showSwitches() {
    showText(musicLabel_.get(), switchText(isHaveMusic));
    showText(effectLabel_.get(), switchText(isHaveEffect));
}

}  // namespace lanehold
