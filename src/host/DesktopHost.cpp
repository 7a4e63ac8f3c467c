#include "host/DesktopHost.h"

#include <algorithm>
#include <chrono>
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

int fail(const std::string& reason) {
    std::fprintf(stderr, "lanehold: %s\n", reason.c_str());
    return EXIT_FAILURE;
}

void startLog(bool onTerminal) {
    if (!onTerminal) {
        std::FILE* terminal = divertStandardOutput(files::writablePath() + "lanehold.log");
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

}  // namespace

int runOnDesktop(const Options& options) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(options.dataFolder + "/Resources", ignored))
        return fail("there is no Resources folder in " + options.dataFolder);
    files::setRoot(options.dataFolder);
    files::setWritablePath(options.saveFolder);

    std::string error;
    const std::unique_ptr<SdlWindow> window = SdlWindow::open(options.window, error);
    if (!window) return fail(error);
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
