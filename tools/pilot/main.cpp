/*
 * Turns a command line into one headless run of the game and an exit code. Each subcommand binds
 * its options to locals of `main` and wraps one `run...` function in a `Job`. Parsing only picks
 * the job; it runs afterwards, once the game's own output has been sent elsewhere and `out` is
 * open for the report. The settings shared by the subcommands are filled by the same parse, so a
 * job must read them when it runs, not when it is built.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <functional>

#include "pilot/Campaign.h"
#include "pilot/ContentCheck.h"
#include "pilot/LayoutCheck.h"
#include "pilot/Monkey.h"
#include "pilot/Replay.h"
#include "pilot/Script.h"
#include "pilot/Shots.h"
#include "pilot/Soak.h"
#include "platform/Process.h"

namespace {

using namespace lanehold;

/// What a subcommand does, given where to report; false is failure.
using Job = std::function<bool(std::FILE* out)>;

// The options keep references into `settings`, so it must outlive the parse.
void addSettings(CLI::App& app, PilotSettings& settings) {
    // Text that doesn't parse as a size is thrown as a CLI11 error, which ends the parse with a
    // message, before any job starts.
    const auto setSize = [&settings](const std::string& text) {
        const std::optional<Size> size = parseWindowSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        settings.pixels = *size;
    };
    app.add_option_function<std::string>("--size", setSize, "Window size in pixels")->type_name("WxH");
    app.add_option("--data", settings.dataFolder, "The folder that holds Resources")->check(CLI::ExistingDirectory);
    app.add_option("--save-dir", settings.saveFolder, "The writable folder (default: a fresh one)");
    app.add_option("--record", settings.recordFile, "Record the play into this file");
    app.add_option("--replay", settings.replayFile, "Replay this file")->check(CLI::ExistingFile);
    app.add_option("--profile", settings.profileFile, "Write the profile in memory to this file on quitting");
    // The leading `!` negates the flag: giving `--mute` stores false in `sound`, and leaving it
    // out keeps the default.
    app.add_flag("!--mute", settings.sound, "Launch with the music and the effects switched off");
    app.add_flag_callback(
        "--offscreen", [&settings] { settings.drawing = HeadlessPlatform::Drawing::Offscreen; },
        "Draw with the real renderer, off the screen, where pictures are asked for");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Lanehold without a window.", "lanehold-pilot");
    // Subcommands inherit `fallthrough` when they are created, so it is set before the first one.
    // It lets a shared option follow the subcommand, as in `soak --battles 5 --mute`. Exactly one
    // subcommand is required, so `job` is never empty after a successful parse.
    app.require_subcommand(1)->fallthrough();
    PilotSettings settings;
    addSettings(app, settings);
    std::string logFile = "/dev/null";
    app.add_option("--log", logFile,
                   "Where the game's own log and prints go, bounded as lanehold.log is (default: nowhere)");

    Job job;
    // `run` is captured by value because the parameter is gone by the time the callback fires. The
    // callback only stores it, since `out` doesn't exist yet during the parse.
    const auto command = [&](const char* name, const char* description, Job run) {
        return app.add_subcommand(name, description)->callback([&job, run] { job = run; });
    };

    std::string path;
    command("script", "Follow a file of steps", [&](std::FILE* out) { return runScript(settings, path, out); })
        ->add_option("file", path)
        ->required()
        ->check(CLI::ExistingFile);

    // Shared by `campaign` and `battle`, which can't clash as only one subcommand is accepted.
    CampaignOptions options;
    bool idle = false;
    const auto addPace = [&options](CLI::App* command) {
        command->add_option("--pace", options.secondsPerTouch, "Play with a slow hand: a touch at most so often")
            ->type_name("SECONDS")
            ->check(CLI::NonNegativeNumber);
    };
    // `idle` is captured by reference: here it is still false, and the flag sets it during the
    // parse.
    CLI::App* campaign = command("campaign", "Play every stage from a new profile", [&](std::FILE* out) {
        return (idle ? runIdleCampaign : runCampaign)(settings, options, out);
    });
    campaign->add_flag("--idle", idle, "Try each stage without fighting");
    campaign->add_flag("!--no-upgrades", options.upgrades, "Spend no gems on levels");
    campaign->add_option("--only", options.onlyType, "Summon this type alone once it is unlocked")->type_name("TYPE");
    campaign->add_option("--seed", options.seed, "Vary the player's pace");
    campaign->add_option("--stop-before", options.stopBefore, "Leave the save as it is before this stage")
        ->type_name("STAGE");
    addPace(campaign);

    int stage = 0;
    bool forStars = false;
    std::string shotsFolder;
    CLI::App* battle = command("battle", "Play one stage from the save and sketch its course", [&](std::FILE* out) {
        return runBattle(settings, stage, forStars, options, shotsFolder, out);
    });
    battle->add_option("stage", stage)->required();
    battle->add_option("--shots", shotsFolder, "Save a picture of the screen every few seconds here")
        ->check(CLI::ExistingDirectory);
    battle->add_flag("--for-stars", forStars, "Play for the star conditions");
    battle->add_option("--seed", options.seed, "Vary the player's pace");
    addPace(battle);

    std::string folder;
    command("shots", "Save a picture of every screen on the way through the campaign",
            [&](std::FILE* out) { return runShots(settings, folder, out); })
        ->add_option("folder", folder)
        ->required();

    command("check-content", "Report every broken link of the content",
            [&](std::FILE* out) { return runContentCheck(settings, out); });

    // The count tells a size that was asked for from the default in `settings.pixels`; giving the
    // default's own value still counts as asked for.
    command("check-layout",
            "Report what the window or a clip cuts, text wider than its box, and what another screen half hides, on "
            "every screen",
            [&](std::FILE* out) { return runLayoutCheck(settings, app.get_option("--size")->count() > 0, out); });

    MonkeyOptions monkeying;
    CLI::App* monkey = command("monkey", "Random and hostile input, from varied progress", [&](std::FILE* out) {
        return runMonkey(settings, app.get_option("--size")->count() > 0, monkeying, out);
    });
    monkey->add_option("--seed", monkeying.seed, "Chooses the input, the progress and, without --size, the size");
    monkey->add_option("--frames", monkeying.frames, "Frames from launch")->required();

    int battles = 0;
    command("soak", "Many battles in one process, and what it holds after each",
            [&](std::FILE* out) { return runSoak(settings, battles, out); })
        ->add_option("--battles", battles)
        ->required();

    int drawEvery = 0;
    command("replay", "Run the --replay recording to its end",
            [&](std::FILE* out) { return runReplay(settings, drawEvery, out); })
        ->add_option("--draw-every", drawEvery, "Draw the scene every so many frames (default: never)")
        ->type_name("FRAMES");

    // Returns from `main` on a bad command line, and also after printing `--help`, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);
    // Bounded as the game's own log is, so that a long run shows what a player's log would hold.
    std::FILE* out = divertStandardOutput(logFile, kLogBound);
    if (!out) {
        std::fprintf(stderr, "lanehold-pilot: cannot write %s\n", logFile.c_str());
        return EXIT_FAILURE;
    }
    // Line buffering shows each finished line at once, even through a pipe or if the job dies
    // midway. It must be set before anything is written to `out`.
    std::setvbuf(out, nullptr, _IOLBF, BUFSIZ);
    const bool succeeded = job(out);
    std::fclose(out);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
