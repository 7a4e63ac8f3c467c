#pragma once

#include "game/hud/dormant/FloatMenuLayer.h"

namespace lanehold {

class CharMapLabel;
class LevelScene;
class MenuItem;
class ResourceManager;

/// The money panel of the top-left corner, with a pause button below it that starts hidden.
class UpperLeftFloatWinLayer : public FloatMenuLayer {
public:
    static UpperLeftFloatWinLayer* create() { return makeAutoreleased<UpperLeftFloatWinLayer>(); }
    UpperLeftFloatWinLayer() : FloatMenuLayer("UpperLeftFloatWinLayer") {}

    /// Builds the panel in its corner, hidden.
    void initData(ResourceManager* resources, LevelScene* scene);

    void setMoneyNum(int money);
    /// Where money flies to, in world space.
    Vec2 getMoneyPos() const;
    void setPauseItemVisible(bool show);

protected:
    bool isInHitArea(Vec2 worldPoint) const override;

private:
    void onMoney();
    void onPause();

    LevelScene* scene_ = nullptr;
    MenuItem* pauseItem_ = nullptr;
    MenuItem* moneyItem_ = nullptr;
    CharMapLabel* moneyLabel_ = nullptr;
};

}  // namespace lanehold
