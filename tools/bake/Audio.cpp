/*
 * Turns .abc tunes and .sfx recipes into MP3 data. `readSounds` makes no sound itself: it lists
 * each one with its output path, a key taken from its source text and a function that makes it
 * later. A tune goes through abc2midi and FluidSynth, an effect through a sox run per layer and
 * perhaps another for the mix; both are then levelled and encoded by lame. Each job keeps its
 * intermediate files in a workshop of its own. Samples are floats with full scale at 1,
 * interleaved when stereo.
 */
#include "Audio.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <span>

namespace lanehold::bake {
namespace {

using Samples = std::vector<float>;
using Words = std::vector<std::string>;

constexpr int kRate = 44100;
constexpr int kStereo = 2;
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
/// Decibels below full scale: of a whole tune, and of an effect's loudest moment.
constexpr double kMusicLoudness = -21;
constexpr double kEffectLoudness = -16;
constexpr double kHighestPeak = -1.5;
/// A tune that does not loop is a short jingle, and is set this many decibels above the music.
constexpr double kJingleBoost = 3;
/// Nothing peaks below this but silence.
constexpr float kSilentPeak = 1e-4f;
/// The hall that the band plays in.
constexpr double kReverbRoomSize = 0.55;
constexpr double kReverbLevel = 0.6;
/// An effect is as loud as its loudest stretch of this many samples, a tenth of a second.
constexpr std::size_t kEffectWindow = kRate / 10;

// Gives a factor for amplitudes, hence the 20: -20 decibels is 0.1 and 0 decibels is 1.
double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// The root mean square of the loudest stretch of `window` samples.
double loudnessOf(const Samples& samples, std::size_t window) {
    // A running sum of squares: each step adds a sample and drops the one that leaves the window.
    // With a window of 2, the samples 0, 3, 4, 0 give the sums 0, 9, 25, 16, and the result is the
    // root of 25 / 2, about 3.5.
    double sum = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        most = std::max(most, sum);
    }
    // A sound shorter than the window is still divided by the whole window, so a brief click
    // counts as quiet.
    return std::sqrt(most / window);
}

void level(Samples& samples, std::size_t window, double loudness, double offset, const Place& source) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // This comes before the divisions, which need a peak and a loudness above zero.
    if (peak < kSilentPeak) stop(source, "this is silent");
    const double headroom = gainOf(kHighestPeak) / peak;
    // The gain is capped before the offset is applied, so that a lowered effect ends up lower even
    // if the cap took hold. With a peak of 0.5 the headroom is about 1.68: a wanted gain of 3
    // becomes 1.68, and an offset of -6 decibels makes that 0.84. The second cap, below, is for
    // offsets that raise the gain.
    const double gain = std::min(gainOf(loudness) / loudnessOf(samples, window), headroom) * gainOf(offset);
    for (float& sample : samples) sample *= std::min(gain, headroom);
}

template <typename Sample>
std::string_view bytesOf(const std::vector<Sample>& samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample)};
}

std::string runOrStop(const Workshop& workshop, const Words& command, const Place& source) {
    const ToolResult result = workshop.run(command);
    if (!result.succeeded) stop(source, result.messages);
    return result.messages;
}

// The encoder's header records its delay and padding, by which the player loops without a gap.
std::string encode(const Samples& samples, int channels, const Workshop& workshop, const Place& source) {
    std::vector<std::int16_t> pcm;
    // Relies on `level` having run: it keeps peaks under 1, so the product fits 16 bits.
    for (const float sample : samples) pcm.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    const std::string raw = workshop.file("sound.pcm"), mp3 = workshop.file("sound.mp3");
    writeFile(raw, bytesOf(pcm));
    // Raw samples carry no header, so the rate and the channel mode given here must agree with the
    // data.
    runOrStop(workshop,
              {"lame", "--quiet", "-r", "-s", "44.1", "--resample", "44.1", "-m", channels == kStereo ? "j" : "m", "-V",
               "4", "--noreplaygain", raw, mp3},
              source);
    return readFile(mp3);
}

std::string transcribe(const fs::path& tune, const Workshop& workshop) {
    const std::string midi = workshop.file("tune.mid");
    for (const std::string& message : linesOf(runOrStop(workshop, {"abc2midi", tune, "-o", midi}, {tune}))) {
        int line = 0, used = 0;
        std::sscanf(message.c_str(), "Error in line-char %d-%*d : %n", &line, &used);
        if (used > 0) stop({tune, line}, message.substr(used));
        std::sscanf(message.c_str(), "Warning in line-char %d-%*d : %n", &line, &used);
        if (used > 0) std::fprintf(stderr, "%s:%d: warning: %s\n", tune.c_str(), line, message.c_str() + used);
    }
    // The tool may report success and still write no file.
    if (!fs::exists(midi)) stop({tune}, "holds no tune");
    return midi;
}

/// A tune, played into samples.
struct Performance {
    // Left and right alternate, so `end` counts both channels and is even.
    Samples samples;
    /// Where the last bar ends; what follows is the notes dying away.
    std::size_t end = 0;
};

Performance perform(const std::string& midi, const Place& source) {
    constexpr int kBlock = 64;
    constexpr int kTicksPerSixteenth = 120;
    constexpr std::size_t kTail = 3 * kRate * kStereo;

    // The sound font draws a harmless warning for every tune.
    [[maybe_unused]] static const auto loudLog = fluid_set_log_function(FLUID_WARN, nullptr, nullptr);

    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    // A reset at the end of the song would cut off the notes that are still ringing.
    fluid_settings_setint(settings, "player.reset-synth", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", kReverbRoomSize);
    fluid_settings_setnum(settings, "synth.reverb.level", kReverbLevel);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (fluid_synth_sfload(synth, kSoundFont, 1) == FLUID_FAILED) stop(source, std::string("needs ") + kSoundFont);
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add(player, midi.c_str());
    fluid_player_play(player);

    Performance result;
    // Rendering is what moves the player forward, so this runs as fast as the machine allows. Once
    // the end is found, three more seconds are rendered for the notes to fade.
    while (result.end == 0 || result.samples.size() < result.end + kTail) {
        float block[kBlock * kStereo];
        // Both channels go into one block, left at offset 0 and right at offset 1, each with a
        // stride of 2.
        fluid_synth_write_float(synth, kBlock, block, 0, kStereo, block, 1, kStereo);
        result.samples.insert(result.samples.end(), std::begin(block), std::end(block));
        // The transcriber ends its tracks a few ticks after the last bar.
        const int lastTick = fluid_player_get_total_ticks(player) / kTicksPerSixteenth * kTicksPerSixteenth;
        // The last tick is rounded down to a whole sixteenth: 7685 becomes 7680. A player that has
        // stopped also counts as over.
        const bool isOver = fluid_player_get_current_tick(player) >= lastTick ||
                            fluid_player_get_status(player) != FLUID_PLAYER_PLAYING;
        if (result.end == 0 && isOver) result.end = result.samples.size();
    }
    // The player uses the synth and the synth the settings, so they go in reverse order of
    // creation.
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return result;
}

// Cuts at the end only. Samples go one at a time until the last is audible and the count is a
// multiple of `channels`, so no stereo pair is left split.
void trimSilence(Samples& samples, int channels) {
    constexpr float kInaudible = 0.001f;
    while (!samples.empty() && (std::abs(samples.back()) < kInaudible || samples.size() % channels)) samples.pop_back();
}

std::string makeTune(const fs::path& file, bool loops) {
    const Workshop workshop;
    auto [samples, end] = perform(transcribe(file, workshop), {file});
    if (loops) {
        // What rings on past the end is heard over the beginning, as it would be if the band played again.
        for (std::size_t i = end; i < samples.size(); ++i) samples[i % end] += samples[i];
        // The tail has been added to the start by now. In a tune shorter than its tail it wraps
        // more than once: with `end` at 10, sample 23 lands on 3.
        samples.resize(end);
    }
    // The window is the length of the tune without its tail, so the fading notes of a jingle do
    // not make it count as quieter.
    level(samples, end, kMusicLoudness, loops ? 0 : kJingleBoost, {file});
    // Comes after levelling, so that the limit of what is audible applies to the final volume.
    if (!loops) trimSilence(samples, kStereo);
    return encode(samples, kStereo, workshop, {file});
}

/// A recipe of an .sfx file: layers that are mixed, and a chain applied to the mix.
struct Effect {
    /// A chain of treatments, as the recipe writes it.
    struct Chain {
        Place source;
        Words words;
    };

    std::string name;
    double decibels = 0;
    Chain master;
    std::vector<Chain> layers;
    // The recipe's lines without blanks and comments. The key is made from it, so editing those
    // does not change the key.
    std::string text;
};

Samples runSox(const Effect::Chain& chain, const Samples* input, const Workshop& workshop) {
    const std::string from = workshop.file("in.f32"), to = workshop.file("out.f32");
    if (input) writeFile(from, bytesOf(*input));
    // Without input, "-n" gives sox nothing to read, and the chain has to begin with a synth. "-R"
    // keeps its random numbers the same from run to run. The raw input has no header, so its rate
    // and channel are spelled out.
    Words command{"sox", "-R", "-V1", "-r", decimal(kRate), "-c", "1", input ? from : "-n", to};
    command.insert(command.end(), chain.words.begin(), chain.words.end());
    // A synth without a length would never end.
    command.insert(command.end(), {"trim", "0", "30"});
    runOrStop(workshop, command, chain.source);

    const std::string bytes = readFile(to);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

std::string makeEffect(const Effect& effect) {
    constexpr float kMixingGain = 0.2f;
    const Workshop workshop;
    Samples mix;
    for (const Effect::Chain& layer : effect.layers) {
        // Every run uses the same two file names, so layers are made one after another and each is
        // read into memory before the next.
        const Samples samples = runSox(layer, nullptr, workshop);
        mix.resize(std::max(mix.size(), samples.size()));
        // Five layers at full scale add up to 1, which leaves room before the master chain. The
        // final volume is set by `level`.
        for (std::size_t i = 0; i < samples.size(); ++i) mix[i] += samples[i] * kMixingGain;
    }
    // An effect with nothing after its colon skips this run, and its mix is used as it is.
    if (!effect.master.words.empty()) {
        mix.resize(mix.size() + kRate);  // Room for echoes.
        mix = runSox(effect.master, &mix, workshop);
    }
    level(mix, kEffectWindow, kEffectLoudness, effect.decibels, effect.master.source);
    trimSilence(mix, 1);
    return encode(mix, 1, workshop, effect.master.source);
}

Effect startEffect(const std::string& line, const Place& place) {
    const auto colon = line.find(':');
    const Words head = wordsOf(line.substr(0, colon));
    // "hit -3: reverb 20" gives the name "hit", an offset of -3 and the chain "reverb 20". Without
    // a number the offset is 0; an empty list of numbers is refused below.
    const std::vector<double> decibels = head.size() == 2 ? numbersOf(head[1].c_str()) : std::vector{0.0};
    if (colon == std::string::npos || head.empty() || head.size() > 2 || decibels.empty()) {
        stop(place, "expected \"name [decibels]: [effects]\", or an indented layer");
    }
    return {head[0], decibels[0], {place, wordsOf(line.substr(colon + 1))}, {}, {}};
}

std::vector<Effect> readEffects(const fs::path& file) {
    std::vector<Effect> effects;
    Place place{file, 0};
    for (const std::string& line : linesOf(readFile(file))) {
        // Counted before blank lines and comments are skipped, so places match the lines of the
        // file.
        ++place.line;
        const Words words = wordsOf(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        // A line that begins with its own first word is not indented and starts an effect. The
        // second test sends an indented line with no effect before it the same way, so `back` is
        // not called on an empty list.
        if (line.starts_with(words[0]) || effects.empty()) {
            effects.push_back(startEffect(line, place));
        } else {
            effects.back().layers.push_back({place, words});
        }
        effects.back().text += line + '\n';
    }
    return effects;
}

}  // namespace

std::vector<Sound> readSounds(const fs::path& folder) {
    std::vector<Sound> sounds;
    for (const fs::path& file : filesBelow(folder, ".abc")) {
        const std::string text = readFile(file);
        // The mark must begin a line other than the first, as the search includes the line break
        // before it.
        const bool loops = text.find("\n% once") == std::string::npos;
        // The function runs after this loop has moved on, so it captures copies. The prefix in the
        // key keeps a tune and an effect with equal text apart.
        sounds.push_back({{file}, file.lexically_relative(folder).replace_extension(".mp3"), keyOf("tune" + text), [=] {
                              return makeTune(file, loops);
                          }});
    }
    for (const fs::path& file : filesBelow(folder, ".sfx")) {
        for (const Effect& effect : readEffects(file)) {
            // The effect's name replaces the recipe's file name and the subfolder stays: "tap" in
            // "ui/clicks.sfx" becomes "ui/tap.mp3".
            sounds.push_back({effect.master.source,
                              file.lexically_relative(folder).replace_filename(effect.name + ".mp3"),
                              keyOf("effect" + effect.text), [=] { return makeEffect(effect); }});
        }
    }
    return sounds;
}

}  // namespace lanehold::bake
