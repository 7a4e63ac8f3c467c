/*
 * Sets up music fades by attaching a helper node to the target, which then does the timed work.
 * Both directions share the same checks and the same division of the duration into steps.
 */
#include "game/core/BackGroundMusicManager.h"

#include <utility>

#include "engine/audio/AudioDevice.h"
#include "game/core/BackGroundMusicNode.h"
#include "game/shell/Switches.h"

namespace lanehold {
namespace {

/// A fade passes through this many volumes, the first of which it starts on.
constexpr int kVolumeLevels = 10;

/// Null when there is to be no fade.
BackGroundMusicNode* addFader(Node* target, MusicFadeCallback callback, float seconds) {
    if (seconds < 0 || !target || !isHaveMusic) return nullptr;
    BackGroundMusicNode* fader = BackGroundMusicNode::create();
    target->addChild(fader);
    fader->setCallbackFunc(target, std::move(callback));
    return fader;
}

}  // namespace

BackGroundMusicManager* BackGroundMusicManager::shared() {
    static BackGroundMusicManager manager;
    return &manager;
}

void BackGroundMusicManager::fadeIn(Node* target, MusicFadeCallback callback, const std::string& musicPath, bool loop,
                                    float seconds) {
    BackGroundMusicNode* fader = addFader(target, std::move(callback), seconds);
    if (!fader) return;
    // Silence comes first, so that the music is not heard at the old volume before the first step.
    audio().setMusicVolume(0);
    audio().playMusic(musicPath, loop);
    // The starting volume is one of the ten, which leaves nine steps: a fade of 2 seconds steps
    // every 0.2 seconds.
    fader->fadeIn(kVolumeLevels - 1, seconds / kVolumeLevels);
}

void BackGroundMusicManager::fadeOut(Node* target, MusicFadeCallback callback, float seconds) {
    if (BackGroundMusicNode* fader = addFader(target, std::move(callback), seconds)) {
        fader->fadeOut(kVolumeLevels - 1, seconds / kVolumeLevels);
    }
}

}  // namespace lanehold
