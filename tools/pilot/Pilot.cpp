#include "pilot/Pilot.h"

#include "engine/io/FileUtils.h"
#include "game/battle/TouchQueue.h"
#include "platform/Process.h"

namespace lanehold {

Pilot::Pilot(const PilotSettings& settings)
    : HeadlessPlatform(settings.pixels, settings.drawing, settings.makeRenderer) {
    files::setRoot(settings.dataFolder.empty() ? executableFolder() : settings.dataFolder);
    files::setWritablePath(settings.saveFolder.empty() ? temporarySaves_.emplace().path() : settings.saveFolder);
    if (!settings.recordFile.empty()) startRecord(settings.recordFile);
    if (!settings.replayFile.empty()) startReplay(settings.replayFile);
    game_.onLaunch();
}

Pilot::~Pilot() {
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
