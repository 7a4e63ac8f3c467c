#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/io/FileUtils.h"
#include "platform/sdl/SdlAudio.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

using namespace std::string_literals;

/// The real mixer, writing what would be heard to a file.
class Audio : public EngineTest {
protected:
    Audio() {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", (folder() + "heard").c_str(), 1);
        device = std::make_unique<SdlAudio>();

        // 0.1 s of a square wave at half of full scale: 16 bits, mono, 44100 Hz.
        std::string wave =
            "RIFF\x98\x22\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\x74\x22\0\0"s;
        for (int sample = 0; sample < 4410; ++sample) wave += sample / 50 % 2 ? "\0\x40"s : "\0\xC0"s;
        writeFile("tone.wav", wave);
    }

    std::vector<float> heard() const {
        const std::string bytes = files::read("heard").value_or("");
        std::vector<float> samples(bytes.size() / sizeof(float));
        if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    /// The loudest sample of a tenth of a second that is mixed entirely after this call.
    float peakFromNowOn() const {
        constexpr std::size_t kTenth = 8820;
        const std::size_t end = heard().size() + 2 * kTenth;
        std::vector<float> samples;
        while ((samples = heard()).size() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        float peak = 0;
        for (std::size_t i = end - kTenth; i < end; ++i) peak = std::max(peak, std::abs(samples[i]));
        return peak;
    }

    std::unique_ptr<SdlAudio> device;
};

TEST_F(Audio, EffectsOverlapWithoutClipping) {
    for (int voice = 0; voice < 40; ++voice) device->playEffect("tone.wav", true);
    const float peak = peakFromNowOn();
    EXPECT_GT(peak, 0.6f);
    EXPECT_LT(peak, 0.96f);
    device->stopAllEffects();
    EXPECT_EQ(peakFromNowOn(), 0);
}

TEST_F(Audio, MusicKeepsItsVolumeAcrossTracksAndStaysStopped) {
    device->setMusicVolume(0.5f);
    device->playMusic("tone.wav", true);
    device->playMusic("tone.wav", true);
    EXPECT_NEAR(peakFromNowOn(), 0.25f, 0.01f);
    device->pauseMusic();
    EXPECT_EQ(peakFromNowOn(), 0);
    device->resumeMusic();
    EXPECT_GT(peakFromNowOn(), 0);
    device->stopMusic();
    device->resumeMusic();
    EXPECT_EQ(peakFromNowOn(), 0);
}

TEST_F(Audio, BrokenFilesAreNamedAndSilent) {
    writeFile("noise.mp3", "this is no sound");
    for (const char* path : {"noise.mp3", "absent.mp3"}) {
        log.clear();
        device->playEffect(path);
        device->playMusic(path, true);
        EXPECT_EQ(log.lines().size(), 2u);
        EXPECT_TRUE(log.has(path));
    }
    EXPECT_EQ(peakFromNowOn(), 0);
}

/// The baked music that plays round and round, mixed faster than it would be heard.
class MusicLoop : public Audio {
protected:
    MusicLoop() {
        device.reset();
        ::setenv("SDL_DISKAUDIODELAY", "0", 1);
        useBakedResources();
    }
    ~MusicLoop() override { ::unsetenv("SDL_DISKAUDIODELAY"); }

    /// The first `seconds` of `track` played in a loop, from its first sound on.
    std::vector<float> loopOf(const char* track, int seconds) {
        const std::size_t length = std::size_t{2} * kMusicRate * seconds;
        device = std::make_unique<SdlAudio>();
        device->playMusic(track, true);
        std::vector<float> samples;
        std::size_t silentStart = 0;
        do {
            // The mixer runs on while the music is being opened: what it wrote before is silence.
            std::error_code error;
            while (std::filesystem::file_size(folder() + "heard", error) < (silentStart + length) * sizeof(float)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            samples = heard();
            silentStart =
                std::find_if(samples.begin(), samples.end(), [](float s) { return s != 0; }) - samples.begin();
        } while (samples.size() < silentStart + length && silentStart < length);
        device.reset();
        if (samples.size() < silentStart + length) return {};
        return {samples.begin() + silentStart, samples.begin() + silentStart + length};
    }

    static constexpr std::size_t kMusicRate = 44100;
};

TEST_F(MusicLoop, EveryThemeComesRoundWithoutAGap) {
    // Longer than the longest theme, so that each is heard coming round at least once.
    constexpr int kSeconds = 80;
    // An encoder's padding heard as a gap is over ten milliseconds; no theme rests that long.
    constexpr std::size_t kLongestHush = kMusicRate / 200;
    constexpr float kHush = 0.001f;  // -60 dB
    for (const char* track : {"backgroundmusic.mp3", "music/meadow.mp3", "music/wood.mp3", "music/marsh.mp3",
                              "music/foundry.mp3", "music/boss.mp3"}) {
        const std::vector<float> samples = loopOf(track, kSeconds);
        ASSERT_FALSE(samples.empty()) << track << " stayed silent";
        std::size_t hush = 0, longest = 0;
        for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
            const bool quiet = std::abs(samples[2 * frame]) < kHush && std::abs(samples[2 * frame + 1]) < kHush;
            hush = quiet ? hush + 1 : 0;
            longest = std::max(longest, hush);
        }
        EXPECT_LT(longest, kLongestHush) << track;
    }
}

}  // namespace
}  // namespace lanehold
