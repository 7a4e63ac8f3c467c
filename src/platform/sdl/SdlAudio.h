#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace lanehold {

/// Sound through SDL2_mixer. Without an audio device it is silent.
class SdlAudio : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;

    void preloadEffect(std::string_view path) override;
    void playEffect(std::string_view path, bool loop = false) override;
    void stopAllEffects() override;

protected:
    bool startMusic(std::string_view path, bool loop) override;
    void haltMusic() override;
    void holdMusic(bool held) override;
    void applyMusicVolume(float volume) override;

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Mix_Chunk* effect(const std::string& fullPath);

    bool open_ = false;
    /// By full path; null for a file that could not be read, so that it is reported once.
    std::map<std::string, Chunk> effects_;
    std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)> music_;
    /// The limiter's state. Only the mixer's thread touches it.
    float limiterGain_ = 1;
};

}  // namespace lanehold
