/*
 * Tracks whether music is stopped, playing or paused, and calls the platform's operations only
 * where that state allows the change.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace lanehold {

void AudioDevice::playMusic(std::string_view path, bool loop) {
    stopMusic();
    // When the file cannot be started, the state stays Stopped from the call above, so a later
    // pause or resume does nothing.
    if (startMusic(path, loop)) music_ = Music::Playing;
}

void AudioDevice::stopMusic() {
    if (music_ != Music::Stopped) haltMusic();
    music_ = Music::Stopped;
}

void AudioDevice::pauseMusic() {
    if (music_ != Music::Playing) return;
    holdMusic(true);
    music_ = Music::Paused;
}

void AudioDevice::resumeMusic() {
    if (music_ != Music::Paused) return;
    holdMusic(false);
    music_ = Music::Playing;
}

void AudioDevice::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyMusicVolume(musicVolume_);
}

AudioDevice& audio() {
    return Director::shared().audio();
}

}  // namespace lanehold
