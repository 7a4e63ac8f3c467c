/*
 * Changes the music volume in equal steps on a timer, then pauses and finishes the fade. Both
 * directions run through the same steps and differ in the volume set and in the clean-up. The
 * count of steps done is not reset, so each fade needs a new node.
 */
#include "game/core/BackGroundMusicNode.h"

#include <string_view>
#include <utility>

#include "engine/audio/AudioDevice.h"

namespace lanehold {
namespace {

constexpr std::string_view kStepTimer = "step";
constexpr float kSecondsBeforeCallback = 0.5f;

}  // namespace

void BackGroundMusicNode::fadeIn(int total, float interval) {
    start(Fade::In, total, interval);
}

void BackGroundMusicNode::fadeOut(int total, float interval) {
    start(Fade::Out, total, interval);
}

void BackGroundMusicNode::setCallbackFunc(Node* target, MusicFadeCallback callback) {
    target_ = target;
    callback_ = std::move(callback);
}

void BackGroundMusicNode::nodeCallBack() {
    if (target_ && callback_) callback_(target_);
}

void BackGroundMusicNode::start(Fade fade, int total, float interval) {
    fade_ = fade;
    total_ = total;
    schedule(kStepTimer, interval, [this](float) { stepVolume(); });
}

void BackGroundMusicNode::stepVolume() {
    const float share = static_cast<float>(++done_) / static_cast<float>(total_);
    // With 9 steps, the third sets 3/9 when fading in and 6/9 when fading out.
    audio().setMusicVolume(fade_ == Fade::In ? share : 1 - share);
    if (done_ < total_) return;

    unschedule(kStepTimer);
    scheduleOnce("finish", kSecondsBeforeCallback, [this](float) { finish(); });
}

void BackGroundMusicNode::finish() {
    // Removal may drop the last other reference, and `fade_` is still read after it.
    const ObjRef<Node> keepAlive(this);
    nodeCallBack();
    removeFromParent();
    if (fade_ == Fade::Out) {
        audio().stopMusic();
        // Music started later without a fade would otherwise be silent.
        audio().setMusicVolume(1);
    }
}

}  // namespace lanehold
