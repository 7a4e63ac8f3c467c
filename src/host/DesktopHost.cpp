#include "host/DesktopHost.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "game/battle/TouchQueue.h"
#include "game/core/DebugConsole.h"
#include "game/shell/GameApplication.h"
#include "game/shell/Switches.h"
#include "host/ConsoleInput.h"
#include "platform/Process.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"

namespace lanehold {
namespace {

using Clock = std::chrono::steady_clock;

/// Set by a signal that asks the game to quit; the loop quits between two frames, as closing the window does.
volatile std::sig_atomic_t quitAsked = 0;

void askToQuit(int /*signal*/) {
    quitAsked = 1;
}

/// After the window is open, so that these take the place of the video library's own.
void quitOnSignals() {
    struct sigaction action {};
    action.sa_handler = &askToQuit;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

int fail(const std::string& reason) {
    std::fprintf(stderr, "lanehold: %s\n", reason.c_str());
    return EXIT_FAILURE;
}

void startLog(bool onTerminal) {
    if (!onTerminal) {
        std::FILE* terminal = divertStandardOutput(files::writablePath() + "lanehold.log", kLogBound);
        if (!terminal) {
            std::fprintf(stderr, "lanehold: cannot write to %s: progress will not be saved\n",
                         files::writablePath().c_str());
            terminal = divertStandardOutput("/dev/null");
        }
        if (terminal) std::fclose(terminal);
    }
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);  // So that the last lines before a crash are there.
}

void runFrames(SdlWindow& window, Application& application, bool readsConsole) {
    constexpr int kBackgroundWaitMilliseconds = 200;
    Director& director = Director::shared();
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(director.getAnimationInterval()));
    ConsoleInput console;
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;

    while (!director.exitStatus()) {
        if (quitAsked) {
            director.end();
            break;
        }
        if (!director.isAnimating() && !window.waitForEvent(kBackgroundWaitMilliseconds)) continue;
        window.pumpEvents(application);
        if (const auto line = readsConsole ? console.nextLine() : std::nullopt) onConsoleCommand(*line);

        const Clock::time_point now = Clock::now();
        director.runFrame(std::chrono::duration<float>(now - previous).count());
        previous = now;

        // Some motion is per frame, so a faster display must not mean more frames; a late frame is not made up for.
        due = std::max(due + interval, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

/// The recording to replay and the one to make, checked before anything else is started; empty when both are fine.
std::string checkRecordings(const Options& options) {
    if (!options.replayFile.empty() && !isRecordFile(options.replayFile))
        return options.replayFile + " is not a recording that can be replayed";
    if (options.recordName.empty()) return {};
    const std::string path = files::writablePath() + options.recordName;
    std::error_code ignored;
    std::filesystem::create_directories(options.saveFolder, ignored);
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) return "cannot write " + path;
    std::fclose(file);
    return {};
}

}  // namespace

int runOnDesktop(const Options& options) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(options.dataFolder + "/Resources", ignored))
        return fail("there is no Resources folder in " + options.dataFolder);
    files::setRoot(options.dataFolder);
    files::setWritablePath(options.saveFolder);
    if (const std::string problem = checkRecordings(options); !problem.empty()) return fail(problem);
    // Before the log is opened, which would empty the log of the copy that holds the folder.
    const FolderHold hold = holdFolder(files::writablePath());
    if (hold == FolderHold::HeldByAnother)
        return fail("another copy of the game is using the save folder " + files::writablePath());
    if (hold == FolderHold::Held) removeLeftoverTemporaries(files::writablePath());

    std::string error;
    const std::unique_ptr<SdlWindow> window = SdlWindow::open(options.window, error);
    if (!window) return fail(error);
    quitOnSignals();
    if (const auto icon = files::read("icon/icon@2x.png")) window->setIcon(*icon);
    startLog(options.verbose);

    if (!options.replayFile.empty() && !startReplay(options.replayFile))
        return fail("cannot read " + options.replayFile);
    if (const std::string path = files::writablePath() + options.recordName;
        !options.recordName.empty() && !startRecord(path))
        return fail("cannot write " + path);
    setEffectSoundOpen(!options.mute);
    setMusicOpen(!options.mute);

    SdlRenderer renderer(*window);
    SdlAudio audio;
    Director& director = Director::shared();
    director.start(*window, renderer, audio);
    GameApplication game;
    if (game.onLaunch()) runFrames(*window, game, options.console);
    game.onQuit();

    const int status = director.exitStatus().value_or(EXIT_FAILURE);
    director.shutDown();
    return status;
}

}  // namespace lanehold
