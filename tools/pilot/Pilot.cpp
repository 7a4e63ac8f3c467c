#include "pilot/Pilot.h"

#include <chrono>
#include <cstdio>

#include "engine/base/WallClock.h"
#include "engine/io/FileUtils.h"
#include "game/battle/TouchQueue.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/SavePlayerInfo.h"
#include "game/shell/Switches.h"
#include "object/VFileSystemEngine.h"
#include "platform/Process.h"

namespace lanehold {
namespace {

/// The pilot's clock is a fixed day, not the person's. A save left for them to go on with gets their clock's times,
/// with what was left of each wait and how long ago each stamp was. A stamp never set stays unset.
void moveStampsToTheRealClock(PlayerInfo& profile) {
    using namespace std::chrono;
    const auto realNow = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    const auto shift = realNow - wallClock::seconds();
    for (SafeNum PlayerInfo::*stamp :
         {&PlayerInfo::soldierUpgradeCoolTime, &PlayerInfo::trapNextUpgradeTime, &PlayerInfo::diamondDropOutTime}) {
        SafeNum& value = profile.*stamp;
        if (value.getValue() != 0) value.setValue(static_cast<int>(value.getValue() + shift));
    }
}

}  // namespace

Pilot::Pilot(const PilotSettings& settings)
    : HeadlessPlatform(settings.pixels, settings.drawing, settings.makeRenderer), profileFile_(settings.profileFile) {
    setMusicOpen(settings.sound);
    setEffectSoundOpen(settings.sound);
    files::setRoot(settings.dataFolder.empty() ? executableFolder() : settings.dataFolder);
    files::setWritablePath(settings.saveFolder.empty() ? temporarySaves_.emplace().path() : settings.saveFolder);
    if (!settings.recordFile.empty()) startRecord(settings.recordFile);
    if (!settings.replayFile.empty()) startReplay(settings.replayFile);
    game_.onLaunch();
}

Pilot::~Pilot() {
    if (!profileFile_.empty()) {
        SavePlayerInfo saved;
        PlayerInfo::shared()->fillSaved(saved);
        VFileSystemEngine fileSystem;
        if (!saved.saveToFile(&fileSystem, profileFile_, oo::FT_Xml))
            std::fprintf(stderr, "lanehold-pilot: cannot write %s\n", profileFile_.c_str());
    }
    // Quitting saves the profile.
    if (!temporarySaves_ && PlayerInfo::shared()->isLoaded()) moveStampsToTheRealClock(*PlayerInfo::shared());
    game_.onQuit();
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

}  // namespace lanehold
