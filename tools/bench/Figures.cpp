/*
 * Takes the figures of the bench by flying a pilot through a clash, the loading or the whole
 * campaign, and timing the steps. Each measurement starts its own pilot, brings the game to the
 * state it wants and returns named figures, or an empty list when the game would not get there.
 * CPU time of the thread serves where the engine's own work counts, and wall time where the
 * drawing has to be waited for. inOwnProcess wraps a measurement in a forked child and carries its
 * figures back through a pipe as text.
 */
#include "bench/Figures.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <span>

#include "bench/Clash.h"
#include "bench/RecordingRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "game/battle/LevelScene.h"
#include "game/lobby/LobbyLayer.h"
#include "pilot/Campaign.h"
#include "pilot/Navigation.h"

namespace lanehold {
namespace {

// Gives quietMedian 30 runs of a hundred to choose from; the big clash gives it 12.
constexpr int kClashFrames = 3000;
constexpr int kBigClashFrames = 1200;
/// Other work on the machine comes and goes, so a frame's time is the median of the quietest run of so many frames.
constexpr std::size_t kRunFrames = 100;
constexpr int kDrawnFrames = 300;
constexpr int kOrdinaryFrames = 120;
constexpr float kPatienceSeconds = 20;
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kMillisecondsPerSecond = 1000;
constexpr double kSpikePercentile = 0.999;

// Takes the nearest rank and so returns a time that was really measured. For 3000 samples and a
// share of 0.999 the rank is 2997, which leaves the three slowest out; for 4 samples the median is
// the second. The samples come by value because they are sorted here.
double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

double quietMedian(const std::vector<double>& samples) {
    // Starting from the median of all samples gives an answer even for fewer than a hundred. Only
    // whole runs are looked at: of 250 samples, the last 50 count in this first median alone.
    double quietest = median(samples);
    for (std::size_t start = 0; start + kRunFrames <= samples.size(); start += kRunFrames) {
        const auto run = std::span(samples).subspan(start, kRunFrames);
        quietest = std::min(quietest, median({run.begin(), run.end()}));
    }
    return quietest;
}

std::vector<double> timeFrames(Pilot& pilot, Clash& clash, int frames, double& unitsOnAverage) {
    std::vector<double> times;
    double units = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const double start = threadMilliseconds();
        clash.frame(pilot);
        times.push_back(threadMilliseconds() - start);
        // Counted after the clock is read, so that walking the lane does not add to the frame's
        // time.
        units += clash.countAlive();
    }
    unitsOnAverage = units / frames;
    return times;
}

/// The longest frame, in both clocks.
struct Longest {
    /// In the CPU time of this thread, which other work on the machine hardly changes.
    double cpu = 0;
    /// In wall-clock time in that frame.
    double wall = 0;
};

/// The longest frame until `done` answers true; nothing when it never did.
std::optional<Longest> longestFrame(Pilot& pilot, const std::function<bool()>& done) {
    Longest longest;
    // The question comes before each step, so a condition that already holds gives zeros rather
    // than nothing. Patience is counted in frames of game time, however long they take to compute.
    for (int frame = 0; !done(); ++frame) {
        if (frame > static_cast<int>(kPatienceSeconds / Pilot::kFrameTime)) return std::nullopt;
        const double start = threadMilliseconds();
        const double wallStart = wallMilliseconds();
        pilot.step();
        const double cpu = threadMilliseconds() - start;
        // The CPU time picks the frame, and the wall time is that same frame's. A frame of 30 ms
        // CPU and 40 ms wall beats one of 10 and 90.
        if (cpu > longest.cpu) longest = {cpu, wallMilliseconds() - wallStart};
    }
    return longest;
}

}  // namespace

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // Seconds and nanoseconds come apart: 2 s and 500,000,000 ns make 2500 ms.
    return static_cast<double>(time.tv_sec) * kMillisecondsPerSecond + static_cast<double>(time.tv_nsec) / 1e6;
}

double wallMilliseconds() {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // The steady clock never runs backwards, but its start means nothing, so only differences are
    // of use.
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Figures measureClash(const PilotSettings& settings) {
    Pilot pilot(settings);
    if (!Clash::open(pilot)) return {};
    Director::shared().setDrawsFrames(true);

    Clash clash(kClashUnits);
    clash.settle(pilot);
    double units = 0;
    const std::vector<double> small = timeFrames(pilot, clash, kClashFrames, units);
    clash.setUnits(kBigClashUnits);
    // Settles again after the change of size, or the first frames would be timed while the crowd
    // was still filling up.
    clash.settle(pilot);
    double bigUnits = 0;
    const std::vector<double> big = timeFrames(pilot, clash, kBigClashFrames, bigUnits);

    const double frame = quietMedian(small);
    // With 1 ms at the small size and 4.5 ms at the big one, the growth is 4.5. The spike is set
    // against the plain median, since its percentile also runs over all frames and not over the
    // quietest run.
    return {{"cpu200_ms", frame},
            {"growth", quietMedian(big) / frame},
            {"spike", percentile(small, kSpikePercentile) / median(small)},
            {"cpu800_ms", quietMedian(big)},
            {"units200", units},
            {"units800", bigUnits}};
}

Figures measureDrawing(PilotSettings settings) {
    RecordingRenderer* recorder = nullptr;
    settings.drawing = HeadlessPlatform::Drawing::Offscreen;
    // Ownership of the renderer goes to whoever calls this, and the plain pointer kept here is
    // good only while the pilot lives. It stays null if the pilot never asks for a renderer, which
    // is checked below.
    settings.makeRenderer = [&recorder](SdlWindow& window) {
        auto renderer = std::make_unique<RecordingRenderer>(window);
        recorder = renderer.get();
        return renderer;
    };
    Pilot pilot(settings);
    if (!recorder || !Clash::open(pilot)) return {};
    Director::shared().setDrawsFrames(true);

    // First a crowd as an ordinary battle has, which must draw sixty times a second with a window.
    Clash clash(kOrdinaryUnits);
    clash.settle(pilot);
    RecordingRenderer::finish();
    std::vector<double> ordinary;
    for (int frame = 0; frame < kOrdinaryFrames; ++frame) {
        const double start = wallMilliseconds();
        clash.frame(pilot);
        // The wait is inside the timed stretch because SDL may only have queued the work when the
        // frame returns.
        RecordingRenderer::finish();
        ordinary.push_back(wallMilliseconds() - start);
    }

    clash.setUnits(kClashUnits);
    clash.settle(pilot);
    std::vector<double> frames;
    std::vector<double> submits;
    int drawCalls = 0;
    for (int frame = 0; frame < kDrawnFrames; ++frame) {
        RecordingRenderer::finish();
        const double start = wallMilliseconds();
        recorder->startRecording();
        clash.frame(pilot);
        RecordingRenderer::finish();
        // One reading ends the frame and starts the replay. With 100 at the start, 106 here and
        // 111 after the replay, the frame took 6 ms, the submission 5, and their ratio is 1.2.
        const double drawn = wallMilliseconds();
        recorder->stopRecording();
        // Read before the replay, which sends its calls through the same renderer.
        drawCalls = std::max(drawCalls, pilot.renderer().drawCalls());
        recorder->replay();
        RecordingRenderer::finish();
        frames.push_back(drawn - start);
        submits.push_back(wallMilliseconds() - drawn);
    }
    return {{"floor_ratio", median(frames) / median(submits)},
            {"draw_calls", static_cast<double>(drawCalls)},
            {"drawn200_ms", median(frames)},
            {"drawn60_ms", median(ordinary)},
            {"submit200_ms", median(submits)}};
}

Figures measureLoading(PilotSettings settings) {
    settings.drawing = HeadlessPlatform::Drawing::Offscreen;
    Pilot pilot(settings);
    if (!tapButton(pilot, "onStartGame")) return {};
    const std::optional<Longest> load = longestFrame(pilot, [] { return LevelScene::shared() != nullptr; });
    if (!load) return {};
    // Progress is set only after the first load has been timed, so it is no part of that figure.
    winStages(Clash::kStage - 1);
    if (!waitForCurtain(pilot) || !openBriefing(pilot, Clash::kStage) || !tapButton(pilot, "onStartFight")) return {};
    const std::optional<Longest> level = longestFrame(pilot, [] {
        return !LevelScene::shared()->getLobbyLayer()->isVisible() && !LevelScene::shared()->isChangingPlace();
    });
    if (!level) return {};
    return {
        {"load_ms", load->cpu}, {"level_ms", level->cpu}, {"load_wall_ms", load->wall}, {"level_wall_ms", level->wall}};
}

Figures measureCampaign(const PilotSettings& settings) {
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    const double start = wallMilliseconds();
    const bool played = runCampaign(settings, {}, nowhere);
    const double seconds = (wallMilliseconds() - start) / kMillisecondsPerSecond;
    std::fclose(nowhere);
    if (!played) return {};
    // The peak is kept for the whole process, so it is the campaign's own only if nothing else was
    // played in it.
    return {{"texture_mb", static_cast<double>(Texture::peakBytes()) / kMegabyte}, {"campaign_s", seconds}};
}

Figures inOwnProcess(const std::function<Figures()>& measure) {
    int ends[2] = {-1, -1};
    if (pipe(ends) != 0) return {};
    // Output still in a buffer would be copied into the child and written a second time when the
    // child exits.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::FILE* out = fdopen(ends[1], "w");
        // Seventeen digits bring a double back exactly. The parent reads keys with %63s, so a key
        // must have no blanks and at most 63 characters.
        for (const Figure& figure : measure()) std::fprintf(out, "%s %.17g\n", figure.key.c_str(), figure.value);
        std::fclose(out);
        // The child must end here, or it would return to the caller and carry on as a second
        // bench.
        std::exit(EXIT_SUCCESS);
    }
    // The parent has to give up its writing end, or reading would never come to the end of the
    // pipe.
    close(ends[1]);
    Figures figures;
    // Reads until the child closes its end and only then waits for it. The other way round, a
    // child that filled the pipe would block for good.
    if (std::FILE* in = fdopen(ends[0], "r")) {
        char key[64] = {};
        double value = 0;
        while (std::fscanf(in, "%63s %lf", key, &value) == 2) figures.push_back({key, value});
        std::fclose(in);
    }
    int status = 0;
    // Figures that arrived before a crash are dropped too. A failed fork gives -1 and also ends
    // with nothing.
    const bool succeeded =
        child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    return succeeded ? figures : Figures{};
}

}  // namespace lanehold
