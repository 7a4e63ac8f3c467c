/*
 * Maps button handlers to sound names and plays them. A tap goes from the handler's name to a
 * sound name, then to its configured entry, and last to one of that entry's files on the audio
 * device.
 */
#include "game/core/UISoundEffect.h"

#include <cstdio>

#include "engine/audio/AudioDevice.h"
#include "engine/io/FileUtils.h"
#include "game/config/ConfigManager.h"
#include "game/core/SoundConfig.h"
#include "game/shell/Switches.h"

namespace lanehold {

void UISoundEffect::addSoundName(const std::string& callbackName, const std::string& soundName) {
    // emplace leaves an existing entry untouched, so a second registration is only reported.
    if (sounds_.emplace(callbackName, soundName).second) return;
    std::printf("the sound name %s is repetitive,callBackName : %s", soundName.c_str(), callbackName.c_str());
}

void UISoundEffect::getSoundName(const std::string& callbackName, std::string& soundName) const {
    if (const auto entry = sounds_.find(callbackName); entry != sounds_.end()) soundName = entry->second;
}

void UISoundEffect::playUISoundEffect(const std::string& callbackName) const {
    std::string soundName;
    getSoundName(callbackName, soundName);
    playEffect(soundName);
}

void UISoundEffect::playEffect(const std::string& soundName) {
    // Checked before the lookup, so muted effects cost no file resolving.
    if (!isHaveEffect) return;
    if (const SoundConfig* sound = ConfigManager::shared()->getSoundConfig(soundName)) {
        audio().playEffect(files::fullPath(sound->getRandomFile()));
    }
}

}  // namespace lanehold
