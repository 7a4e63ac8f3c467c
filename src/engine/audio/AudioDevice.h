#pragma once

#include <string_view>

namespace lanehold {

/// One piece of music and any number of overlapping effects. Paths may be relative; a file that cannot be played is
/// silent. This base keeps the state and plays nothing; a platform overrides the protected operations.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Replaces the music that is playing. The volume carries over.
    void playMusic(std::string_view path, bool loop);
    void stopMusic();
    void pauseMusic();
    /// Does not revive stopped music.
    void resumeMusic();
    /// Started, and neither stopped nor paused since.
    bool isMusicPlaying() const { return music_ == Music::Playing; }
    /// Clamped to 0..1.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    /// Gets an effect ready. A file as long as music is left alone.
    virtual void preloadEffect(std::string_view /*path*/) {}
    virtual void playEffect(std::string_view /*path*/, bool /*loop*/ = false) {}
    virtual void stopAllEffects() {}

protected:
    /// False when the file cannot be played.
    virtual bool startMusic(std::string_view /*path*/, bool /*loop*/) { return false; }
    virtual void haltMusic() {}
    virtual void holdMusic(bool /*held*/) {}
    virtual void applyMusicVolume(float /*volume*/) {}

private:
    enum class Music { Stopped, Playing, Paused };

    Music music_ = Music::Stopped;
    float musicVolume_ = 1;
};

/// The running platform's device.
AudioDevice& audio();

}  // namespace lanehold
