#pragma once

#include <string_view>
#include <vector>

#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class LevelScene;

/// Which switch the loading curtain hides.
enum LoadingType : int { LT_StartUp = 0, LT_ToBattle = 1, LT_ToLobby = 2 };

/// The curtain that covers the screen while the game switches between lobby and battle. The first half of its
/// animation calls `callLoading`, the switch is made under cover, and the second half calls `loadingFinish`.
/// It takes no touches; what it opens on takes none that began before a person could have seen it.
class LoadingLayer : public UIBase {
public:
    static LoadingLayer* create() { return makeAutoreleased<LoadingLayer>(); }

    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;

    /// A `LoadingType`, read anew at every step. With any other value the steps do nothing.
    void setType(int type) { type_ = type; }
    void playAni(bool firstHalf);
    /// From the start of the first half to the end of the second.
    bool isSwitching() const { return switching_; }

private:
    void callLoading();
    void onLoadBegin();
    void playSecond();
    void loadingFinish();
    void finishSwitch(LevelScene* scene);
    void holdWhatComesIntoSight(LevelScene& scene, const std::vector<const Node*>& inSight);

    BitmapLabel* textLabel_ = nullptr;
    int type_ = LT_StartUp;
    bool switching_ = false;
};

}  // namespace lanehold
