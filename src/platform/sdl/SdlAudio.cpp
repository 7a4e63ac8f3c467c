#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "platform/Process.h"

namespace lanehold {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kAny = -1;
constexpr int kForEver = -1;
/// Longer than any effect and shorter than any music.
constexpr std::uintmax_t kLargestEffectBytes = 128 * 1024;

/// A crowd's blows add up to more than full scale: duck at once, and come back over about a quarter of a second.
void limit(void* state, Uint8* stream, int bytes) {
    constexpr float kCeiling = 0.95f;
    constexpr float kRecovery = 4.0f / (kSampleRate * kStereo);
    float& gain = *static_cast<float*>(state);
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        gain += (1 - gain) * kRecovery;
        if (std::abs(sample) * gain > kCeiling) gain = kCeiling / std::abs(sample);
        sample *= gain;
    }
}

}  // namespace

SdlAudio::SdlAudio() : music_(nullptr, &Mix_FreeMusic) {
    // Mixed as floats, so that nothing is clipped before the limiter sees it.
    {
        // The sound drivers print their own lines while they look for a device; one of ours says it better.
        const QuietStandardError quiet;
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
    }
    if (!open_) {
        logLine("playing without sound: %s", SDL_GetError());
        std::fprintf(stderr, "lanehold: no sound device: playing silently\n");
        return;
    }
    Mix_AllocateChannels(kVoices);
    Mix_SetPostMix(&limit, &limiterGain_);
}

SdlAudio::~SdlAudio() {
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::preloadEffect(std::string_view path) {
    const std::string fullPath = files::fullPath(path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(fullPath, error);
    if (error || size <= kLargestEffectBytes) effect(fullPath);
}

void SdlAudio::playEffect(std::string_view path, bool loop) {
    Mix_Chunk* chunk = effect(files::fullPath(path));
    if (!chunk) return;
    const int voice = Mix_GroupAvailable(kAny);
    Mix_PlayChannel(voice >= 0 ? voice : Mix_GroupOldest(kAny), chunk, loop ? kForEver : 0);
}

void SdlAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(kAny);
}

bool SdlAudio::startMusic(std::string_view path, bool loop) {
    if (!open_) return false;
    music_.reset(files::exists(path) ? Mix_LoadMUS(files::fullPath(path).c_str()) : nullptr);
    if (music_ && Mix_PlayMusic(music_.get(), loop ? kForEver : 0) == 0) return true;
    logLine("cannot play the music \"%s\"", std::string(path).c_str());
    return false;
}

void SdlAudio::haltMusic() {
    music_.reset();
}

void SdlAudio::holdMusic(bool held) {
    held ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void SdlAudio::applyMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

Mix_Chunk* SdlAudio::effect(const std::string& fullPath) {
    if (!open_ || fullPath.empty()) return nullptr;
    const auto [entry, isNew] = effects_.try_emplace(fullPath, nullptr, &Mix_FreeChunk);
    if (isNew && files::exists(fullPath)) entry->second.reset(Mix_LoadWAV(fullPath.c_str()));
    if (isNew && !entry->second) logLine("cannot play the sound \"%s\"", fullPath.c_str());
    return entry->second.get();
}

}  // namespace lanehold
