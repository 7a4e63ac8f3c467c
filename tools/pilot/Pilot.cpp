#include "pilot/Pilot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/base/WallClock.h"
#include "engine/io/FileUtils.h"
#include "game/battle/TouchQueue.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/SavePlayerInfo.h"
#include "game/shell/Switches.h"
#include "object/ObjectFile.h"
#include "object/VFileSystemEngine.h"
#include "platform/Process.h"

namespace lanehold {
namespace {

/// The pilot's clock is a fixed day, not the person's. What it saves for them to go on with gets their clock's times,
/// with what was left of each wait and how long ago each stamp was; a save of theirs that the pilot opens gets its
/// times moved the other way. A stamp never set stays unset.
std::int64_t realClockAhead() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() - wallClock::seconds();
}

void moveStamps(SavePlayerInfo& saved, std::int64_t shift) {
    for (int SavePlayerInfo::*stamp : {&SavePlayerInfo::soldierUpgradeCoolTime, &SavePlayerInfo::trapNextUpgradeTime,
                                       &SavePlayerInfo::diamondDropOutTime}) {
        const int value = SavePlayerInfo::getValue(saved.*stamp);
        if (value != 0) saved.*stamp = SavePlayerInfo::getValue(static_cast<int>(value + shift));
    }
}

/// Every save, so that a pilot that is killed, or that quits before the game's scene would save, leaves the folder
/// on the real clock too.
void saveOnTheRealClock(SavePlayerInfo& saved) {
    moveStamps(saved, realClockAhead());
}

/// Set while the profile of a folder on the real clock is still to be read. One pilot lives in a process.
constinit bool isProfileOnTheRealClock = false;

/// Moves the stamps as the profile is read, before a recording takes it in, so that its replay sees the same times.
bool readOntoThePilotClock(oo::OPointer<oo::OObject>& object) {
    auto* saved = oo::objectCast<SavePlayerInfo>(object.pointer());
    if (saved && std::exchange(isProfileOnTheRealClock, false)) moveStamps(*saved, -realClockAhead());
    return recordConfig(object);
}

}  // namespace

Pilot::Pilot(const PilotSettings& settings)
    : HeadlessPlatform(settings.pixels, settings.drawing, settings.makeRenderer),
      profileFile_(settings.profileFile),
      isOnTheRealClock_(!settings.saveFolder.empty() && settings.isSaveOnTheRealClock) {
    setMusicOpen(settings.sound);
    setEffectSoundOpen(settings.sound);
    files::setRoot(settings.dataFolder.empty() ? executableFolder() : settings.dataFolder);
    files::setWritablePath(settings.saveFolder.empty() ? temporarySaves_.emplace().path() : settings.saveFolder);
    if (!settings.recordFile.empty()) startRecord(settings.recordFile);
    if (!settings.replayFile.empty()) startReplay(settings.replayFile);
    game_.onLaunch();
    if (isOnTheRealClock_) {
        isProfileOnTheRealClock = true;
        ObjectFile::setRecordHook(&readOntoThePilotClock);
        PlayerInfo::setSaveFilter(&saveOnTheRealClock);
    }
}

Pilot::~Pilot() {
    if (!profileFile_.empty()) {
        SavePlayerInfo saved;
        PlayerInfo::shared()->fillSaved(saved);
        VFileSystemEngine fileSystem;
        if (!saved.saveToFile(&fileSystem, profileFile_, oo::FT_Xml))
            std::fprintf(stderr, "lanehold-pilot: cannot write %s\n", profileFile_.c_str());
    }
    game_.onQuit();
    PlayerInfo::setSaveFilter(nullptr);
}

bool Pilot::runUntil(const std::function<bool()>& done, float seconds) {
    for (int framesLeft = static_cast<int>(seconds / kFrameTime); !done(); --framesLeft) {
        if (framesLeft <= 0) return false;
        step();
    }
    return true;
}

void Pilot::goToBackground() {
    cancelTouches();
    game_.onEnterBackground();
}

int runInOwnProcess(int failed, const std::function<int()>& job) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) std::exit(job());
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : failed;
}

}  // namespace lanehold
