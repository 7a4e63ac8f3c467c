#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace lanehold {

/// Plays nothing, and remembers what it was asked for.
class NullAudio : public AudioDevice {
public:
    void playEffect(std::string_view path, bool /*loop*/ = false) override {
        if (effects_.size() == kRemembered) effects_.erase(effects_.begin(), effects_.begin() + kRemembered / 2);
        effects_.emplace_back(path);
    }

    /// The path last started as music.
    const std::string& music() const { return music_; }
    /// The latest effects, oldest first.
    const std::vector<std::string>& effects() const { return effects_; }
    void forgetEffects() { effects_.clear(); }

protected:
    bool startMusic(std::string_view path, bool /*loop*/) override {
        music_ = path;
        return true;
    }

private:
    static constexpr std::size_t kRemembered = 1024;

    std::string music_;
    std::vector<std::string> effects_;
};

}  // namespace lanehold
