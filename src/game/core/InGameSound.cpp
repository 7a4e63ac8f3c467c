/*
 * Decides whether a requested sound is heard, and plays it if so. In a battle each sound name is
 * held busy until the battle clock has passed its end; elsewhere the visible screen decides. The
 * busy times are measured on the clock handed to tick, so that has to be kept current.
 */
#include "game/core/InGameSound.h"

#include "engine/audio/AudioDevice.h"
#include "engine/io/FileUtils.h"
#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/core/SoundConfig.h"
#include "game/results/GameResultLayer.h"
#include "game/results/PauseLayer.h"
#include "game/upgrades/SoldierLvUpLayer.h"

namespace lanehold {
namespace {

bool isUp(const Node* screen) {
    return screen && screen->isVisible();
}

/// Skeletons go on playing behind the lobby, where nobody should hear them.
bool isScreenWithSkeletonsUp(const LevelScene* scene) {
    return isUp(PauseLayer::shared()) || isUp(GameResultLayer::shared()) || (scene && isUp(scene->getSoldierLayer()));
}

}  // namespace

InGameSound* InGameSound::shared() {
    static InGameSound sound;
    return &sound;
}

void InGameSound::tick(float battleTime) {
    // The stored end times belong to the old clock and would mute their sounds until the new one
    // had caught up with them.
    if (battleTime < battleTime_) until_.clear();
    battleTime_ = battleTime;
}

void InGameSound::playSoundEffect(const std::string& soundName) {
    const SoundConfig* sound = ConfigManager::shared()->getSoundConfig(soundName);
    if (!sound) return;
    // Drawn even when it stays unheard: the rest of the battle shares the random sequence.
    const std::string file = sound->getRandomFile();

    const LevelScene* scene = LevelScene::shared();
    // Outside a battle nothing is reserved, so there the same sound may overlap itself.
    const bool isHeard = scene && scene->isInGame() ? reserve(soundName, SoundConfig::getDuration(file))
                                                    : isScreenWithSkeletonsUp(scene);
    if (isHeard) audio().playEffect(files::fullPath(file));
}

bool InGameSound::reserve(const std::string& soundName, float seconds) {
    const auto busy = until_.find(soundName);
    // The end itself still counts as busy: a sound of 2 seconds started at 10 is refused up to and
    // including 12. A refused request does not extend the time.
    if (busy != until_.end() && battleTime_ <= busy->second) return false;
    until_[soundName] = battleTime_ + seconds;
    return true;
}

}  // namespace lanehold
