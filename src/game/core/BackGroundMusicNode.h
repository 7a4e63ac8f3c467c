#pragma once

#include "engine/scene/Node.h"
#include "game/core/BackGroundMusicManager.h"

namespace lanehold {

/// Carries one fade of the music: steps the volume, waits a moment, calls back and removes itself.
class BackGroundMusicNode : public Node {
public:
    static BackGroundMusicNode* create() { return makeAutoreleased<BackGroundMusicNode>(); }

    /// `total` steps, one every `interval` seconds.
    void fadeIn(int total, float interval);
    void fadeOut(int total, float interval);

    void setCallbackFunc(Node* target, MusicFadeCallback callback);
    void nodeCallBack();

private:
    enum class Fade { In, Out };

    void start(Fade fade, int total, float interval);
    void stepVolume();
    void finish();

    Fade fade_ = Fade::In;
    int total_ = 0;
    int done_ = 0;
    Node* target_ = nullptr;
    MusicFadeCallback callback_;
};

}  // namespace lanehold
