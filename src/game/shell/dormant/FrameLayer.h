#pragma once

#include "engine/scene/Layer.h"

namespace lanehold {

class ProgressTimer;

/// The layer of `FrameScene`. Each time it enters the scene it does what its scene type says: show the intro, which
/// hands on to the game's scene when it is left, or go to the game's scene straight away.
class FrameLayer : public Layer {
public:
    enum SceneType : int {
        SceneType_Intro = 0,
        SceneType_Login = 1,
        SceneType_LoadingGame = 2,
        SceneType_Level = 3,
        SceneType_EndGame = 4,
    };

    static FrameLayer* create() { return makeAutoreleased<FrameLayer>(); }
    /// The latest one built; null once it is gone.
    static FrameLayer* shared() { return shared_; }

    FrameLayer() { shared_ = this; }
    ~FrameLayer() override {
        if (shared_ == this) shared_ = nullptr;
    }

    void onEnter() override;

    /// There is no login: false.
    virtual bool initLogin() { return false; }
    virtual void loadingGameScene() {}
    virtual void personalRecordScene() {}
    /// Pushes the intro; the game's scene follows once it is popped.
    virtual void introScene();
    virtual void endGame();
    virtual void levelScene();

    /// What the next entry does. A value outside `SceneType` does nothing.
    void setEnterSceneType(int type) { enterSceneType_ = type; }
    int getEnterSceneType() const { return enterSceneType_; }
    /// Shows the time since launch as a share of the expected loading time, when there is a bar to show it on.
    void setLoadingPro();

private:
    static inline FrameLayer* shared_ = nullptr;

    int enterSceneType_ = SceneType_Level;
    ProgressTimer* progressBar_ = nullptr;
    /// In seconds.
    float expectedLoadingTime_ = 0;
};

}  // namespace lanehold
