/*
 * Runs the bench in one of three ways: saving a picture of the clash, printing a summary against
 * targets, or running the benchmarks of the benchmark library. The options are split first into
 * the bench's own and those left for the library. Standard output is then diverted, and results go
 * to the stream this hands back. The summary forks a process for each measurement, while the
 * benchmarks share one pilot and one clash, and so depend on the state the one before left behind.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Clash.h"
#include "bench/Figures.h"
#include "bench/RecordingRenderer.h"
#include "engine/scene/Director.h"
#include "platform/Process.h"

namespace {

using namespace lanehold;

/// A figure of the summary, and the most it may be.
struct Target {
    // Must equal the key that the measurement gives its figure, as the summary finds the value by
    // it.
    const char* key;
    const char* figure;
    double most;
};

// Figures without a row here, such as drawn200_ms, are not judged and appear only in the summary's
// last line.
constexpr Target kTargets[] = {
    {"cpu200_ms", "one frame of the 200-unit clash, null renderer, CPU", 1.0},
    {"growth", "the frame at 800 units over the frame at 200", 5},
    {"floor_ratio", "the frame on the real renderer over its vertices sent straight to SDL", 1.2},
    {"draw_calls", "in that frame", 40},
    {"spike", "the clash's 99.9th percentile frame over its median, CPU", 4},
    {"load_ms", "the frame that loads the game after the title", 500},
    {"level_ms", "the frame that starts the first battle", 150},
    {"texture_mb", "most texture memory in the campaign", 200},
};

// An odd number, so that the median is a run in the middle when all of them succeed.
constexpr int kLoadingRuns = 3;

/// What the command line asks the bench to measure, and how.
struct Options {
    bool summary = false;
    // Matters to the benchmarks only; the summary measures with both renderers anyway.
    bool real = false;
    std::string shot;
    /// One part of the summary alone: clash, drawing, loading or campaign.
    std::string only;
    std::string logFile = "/dev/null";
    PilotSettings settings;
    // The program's name and the arguments meant for the benchmark library, pointing into argv.
    std::vector<char*> rest;
};

Options readOptions(int argc, char** argv) {
    Options options;
    // The library expects the program's name in first place, as in argv.
    options.rest.push_back(argv[0]);
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        if (option == "--summary") {
            options.summary = true;
        } else if (option == "--real") {
            options.real = true;
        } else if (option == "--data" && index + 1 < argc) {
            options.settings.dataFolder = argv[++index];
        } else if (option == "--only" && index + 1 < argc) {
            options.only = argv[++index];
        } else if (option == "--shot" && index + 1 < argc) {
            options.shot = argv[++index];
        } else if (option == "--log" && index + 1 < argc) {
            options.logFile = argv[++index];
        } else {
            // Besides unknown options, one of the bench's own lands here when it comes last and
            // lacks its value.
            options.rest.push_back(argv[index]);
        }
    }
    return options;
}

/// The median of each figure over several runs.
Figures medianOf(const std::vector<Figures>& runs) {
    Figures result;
    // The first run decides which figures there are. With no runs the result is empty, which
    // printSummary reports as a failure.
    for (const Figure& figure : runs.empty() ? Figures{} : runs.front()) {
        std::vector<double> values;
        for (const Figures& run : runs) {
            for (const Figure& other : run) {
                if (other.key == figure.key) values.push_back(other.value);
            }
        }
        std::ranges::sort(values);
        // For an even number this is the upper of the middle two: 480 and 520 give 520.
        result.push_back({figure.key, values[values.size() / 2]});
    }
    return result;
}

bool printSummary(const PilotSettings& settings, const std::string& only, std::FILE* out) {
    Figures all;
    bool complete = true;
    const auto wanted = [&only](const char* part) { return only.empty() || only == part; };
    const auto add = [&](const char* what, const Figures& figures) {
        // A part that failed is named on the error stream and the others still run, but the
        // summary no longer counts as complete.
        if (figures.empty()) {
            std::fprintf(stderr, "lanehold-bench: could not measure %s\n", what);
            complete = false;
        }
        all.insert(all.end(), figures.begin(), figures.end());
    };
    if (wanted("clash")) add("the clash", inOwnProcess([&] { return measureClash(settings); }));
    if (wanted("drawing")) add("the drawing", inOwnProcess([&] { return measureDrawing(settings); }));
    if (wanted("loading")) {
        std::vector<Figures> loadings;
        for (int run = 0; run < kLoadingRuns; ++run) {
            Figures figures = inOwnProcess([&] { return measureLoading(settings); });
            // Failed runs are left out, so a single good one is enough for a figure.
            if (!figures.empty()) loadings.push_back(std::move(figures));
        }
        add("the loading", medianOf(loadings));
    }
    if (wanted("campaign")) add("the campaign", inOwnProcess([&] { return measureCampaign(settings); }));

    for (const Target& target : kTargets) {
        const auto found = std::ranges::find(all, std::string_view(target.key), &Figure::key);
        // Parts that were not asked for, or that failed, have no figure to judge.
        if (found == all.end()) continue;
        // A missed target shows in this row alone; the return value speaks only of whether
        // everything was measured.
        std::fprintf(out, "%-12s %10.3f  %-4s  target %g or less: %s\n", target.key, found->value,
                     found->value <= target.most ? "met" : "MISS", target.most, target.figure);
    }
    std::string line;
    for (const Figure& figure : all) {
        char value[32];
        std::snprintf(value, sizeof value, "%.3f", figure.value);
        // Builds one line for scripts to read, such as "cpu200_ms=0.913 growth=4.100", in the
        // order of measuring.
        line += (line.empty() ? "" : " ") + figure.key + "=" + value;
    }
    std::fprintf(out, "%s\n", line.c_str());
    return complete;
}

/// A picture of the settled clash, to see that it is what it should be.
bool savePicture(PilotSettings settings, int units, const std::string& path) {
    settings.drawing = HeadlessPlatform::Drawing::Offscreen;
    Pilot pilot(settings);
    if (!Clash::open(pilot)) return false;
    Clash clash(units);
    clash.settle(pilot);
    return pilot.savePicture(path);
}

/// The clash at the sizes of the summary, on the null renderer, or with `real` on the real one against the bare
/// submission of its vertices.
int runBenchmarks(Options& options, std::FILE* out) {
    int argc = static_cast<int>(options.rest.size());
    // Takes the count by address because the library removes the options it knows from the list.
    benchmark::Initialize(&argc, options.rest.data());

    RecordingRenderer* recorder = nullptr;
    if (options.real) {
        options.settings.drawing = HeadlessPlatform::Drawing::Offscreen;
        options.settings.makeRenderer = [&recorder](SdlWindow& window) {
            auto renderer = std::make_unique<RecordingRenderer>(window);
            recorder = renderer.get();
            return renderer;
        };
    }
    Pilot pilot(options.settings);
    if (!Clash::open(pilot) || (options.real && !recorder)) {
        std::fputs("lanehold-bench: the clash would not open\n", stderr);
        return EXIT_FAILURE;
    }
    Director::shared().setDrawsFrames(true);
    // All the benchmarks below use this clash and its pilot by reference, as a process can have
    // only one pilot. They run before this function returns, so the references hold.
    Clash clash(kClashUnits);

    const auto frames = [&](benchmark::State& state) {
        clash.setUnits(static_cast<int>(state.range(0)));
        // The library may call this several times while it looks for a number of iterations, and
        // each call settles again outside the timed loop.
        clash.settle(pilot);
        for (auto _ : state) clash.frame(pilot);
        state.counters["units"] = clash.countAlive();
    };
    const auto drawnFrames = [&](benchmark::State& state) {
        clash.setUnits(static_cast<int>(state.range(0)));
        clash.settle(pilot);
        // The settling frames were only queued.
        RecordingRenderer::finish();
        for (auto _ : state) {
            clash.frame(pilot);
            RecordingRenderer::finish();
        }
    };
    // Records a single frame and then times nothing but sending it again, so that every iteration
    // does the same work.
    const auto submits = [&](benchmark::State& state) {
        recorder->startRecording();
        clash.frame(pilot);
        recorder->stopRecording();
        // Waits for the recorded frame itself, which would otherwise run into the first replay.
        RecordingRenderer::finish();
        for (auto _ : state) {
            recorder->replay();
            RecordingRenderer::finish();
        }
    };
    if (options.real) {
        // Timed by the wall clock, since waiting for the drawing to finish may cost this process
        // hardly any CPU time. The sizes rise because a clash can top itself up but does not send
        // surplus units away.
        benchmark::RegisterBenchmark("DrawnClash", drawnFrames)
            ->Arg(kOrdinaryUnits)
            ->Arg(kClashUnits)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        // Comes after DrawnClash so that, when both run, it finds the 200-unit crowd that one
        // leaves.
        benchmark::RegisterBenchmark("Submit", submits)->UseRealTime()->Unit(benchmark::kMillisecond);
    } else {
        benchmark::RegisterBenchmark("Clash", frames)
            ->Arg(kClashUnits)
            ->Arg(kBigClashUnits)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
    }

    // The reporter wants a C++ stream, so the file behind the C stream is opened again by its
    // descriptor: number 5 gives /proc/self/fd/5. It is declared before the reporter and so
    // outlives it.
    std::ofstream shown("/proc/self/fd/" + std::to_string(fileno(out)));
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&shown);
    reporter.SetErrorStream(&shown);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = readOptions(argc, argv);
    // Done before any pilot is made, so that it holds for all they print.
    std::FILE* out = divertStandardOutput(options.logFile);
    if (!out) {
        std::fprintf(stderr, "lanehold-bench: cannot write %s\n", options.logFile.c_str());
        return EXIT_FAILURE;
    }
    // Sends each line out as it ends. This has to come before anything is written to the stream.
    std::setvbuf(out, nullptr, _IOLBF, BUFSIZ);
    // A picture takes precedence over the summary and the benchmarks.
    if (!options.shot.empty()) {
        const bool saved = savePicture(options.settings, kClashUnits, options.shot);
        std::fclose(out);
        return saved ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    const int status = options.summary
                           ? (printSummary(options.settings, options.only, out) ? EXIT_SUCCESS : EXIT_FAILURE)
                           : runBenchmarks(options, out);
    std::fclose(out);
    return status;
}
