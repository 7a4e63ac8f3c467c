/*
 * Brings the game up and answers the platform's life-cycle calls. A launch sets up touch input and
 * the view, checks the required files, and only then starts the script engine and the splash.
 * Going to the background and quitting look up the running scene by its type, so their scene steps
 * are skipped while anything but a `LevelScene` runs. The two C functions at the end let a host
 * start and stop the touch recording.
 */
#include "game/shell/GameApplication.h"

#include <array>
#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ScriptEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "game/battle/LevelScene.h"
#include "game/battle/TouchQueue.h"
#include "game/shell/LuaNpc.h"
#include "game/shell/MyTouchDispatcher.h"
#include "game/shell/StartGameLayer.h"
#include "game/shell/Switches.h"
#include "game/shell/UIBase.h"
#include "object/ObjectFile.h"

namespace lanehold {
namespace {

constexpr double kFrameInterval = 1.0 / 60;

void installTouchQueue(Director& director) {
    director.setTouchDispatcher(MyTouchDispatcher::create());
    director.attachView();
    director.setDeltaTimeHook(&deltaTimeCallback);
    ObjectFile::setRecordHook(&recordConfig);
}

// The module is registered before the engine is installed, so scripts run through the installed
// engine find it there.
void startScriptEngine() {
    ScriptEngine& engine = ScriptEngine::defaultEngine();
    tolua_MyLuaModule_open(engine.state());
    ScriptEngine::install(&engine);
}

/// What the game cannot be played without: the screens on the way from the title into a battle and back, and the
/// lists of the buildings and the units. Without any other file of Resources it plays on.
constexpr std::array kRequiredFiles{
    "ccb/WelcomLayer.ccbi",    "ccb/kit.ccbi",       "ccb/LoadingScene.ccbi", "ccb/LobbyLayer.ccbi",
    "ccb/BigMapBar.ccbi",      "ccb/FlagShow.ccbi",  "ccb/HoleShow.ccbi",     "ccb/PushWindowLayer.ccbi",
    "ccb/shoudongxuanze.ccbi", "ccb/resultKit.ccbi", "traps/traplist.lua",    "monster/monsterIndex.csv",
};

/// The first required file that is missing, or null.
const char* findMissingFile() {
    // Stops at the first gap in the list's order, so the message names one file even when several
    // are missing.
    for (const char* file : kRequiredFiles) {
        if (!files::exists(file)) return file;
    }
    return nullptr;
}

// Null when another kind of scene is running, such as the splash; callers must test the result.
LevelScene* runningGameScene() {
    return dynamic_cast<LevelScene*>(Director::shared().getRunningScene());
}

}  // namespace

bool GameApplication::onLaunch() {
    logLine("Staring game!!!!!!!!!!!!");
    // Only a replay changes the GL sync; a normal launch leaves it as it is.
    if (isReplay() && isGlSync()) enableGlSync(0);
    TextureCache::shared().setPvrPremultiplied(true);
    appBeginTime = wallClock::timeOfDay();

    Director& director = Director::shared();
    installTouchQueue(director);
    director.view()->fitDesignToHeight(kLayoutSize);
    director.setAnimationInterval(kFrameInterval);
    // Has to come before the check below, because the required files are named relative to this
    // folder.
    files::addSearchPath("Resources");
    if (const char* missing = findMissingFile()) {
        logLine("Missing file: %s", missing);
        director.showMessageBox(formatText("The game cannot start: %s is missing.", missing), "Lanehold");
        // Neither the script engine nor a scene has been started yet, so the launch can be given
        // up here with a failure code.
        director.end(EXIT_FAILURE);
        return false;
    }
    startScriptEngine();
    director.runWithScene(StartGameLayer::scene());
    return true;
}

void GameApplication::onEnterBackground() {
    // The pause screen goes up before the animation stops, so the battle is already paused when
    // frames start again.
    if (LevelScene* scene = runningGameScene()) scene->setPauseLayerShow(true);
    Director::shared().stopAnimation();
    audio().pauseMusic();
}

void GameApplication::onEnterForeground() {
    Director::shared().startAnimation();
    audio().resumeMusic();
}

void GameApplication::onQuit() {
    // Saving depends on a running `LevelScene`, but the recording is stopped in either case.
    if (LevelScene* scene = runningGameScene()) scene->saveBeforeQuit();
    stopRecord();
}

}  // namespace lanehold

// The name is appended to the writable path as it stands, with no separator added here.
void startRecordIOS(const char* name) {
    lanehold::startRecord(lanehold::files::writablePath() + name);
}

void stopRecordIOS() {
    lanehold::stopRecord();
}
