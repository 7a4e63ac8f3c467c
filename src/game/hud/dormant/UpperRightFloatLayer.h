#pragma once

#include "game/hud/dormant/FloatMenuLayer.h"

namespace lanehold {

class BitmapLabel;
class CharMapLabel;
class LevelScene;
class MenuItem;
class Sprite;

/// The gem panel of the top-right corner, over three counters that start hidden: the time left, the camp's health and
/// the waves.
class UpperRightFloatLayer : public FloatMenuLayer {
public:
    static UpperRightFloatLayer* create() { return makeAutoreleased<UpperRightFloatLayer>(); }
    UpperRightFloatLayer() : FloatMenuLayer("UpperRightFloatLayer") {}

    /// Builds the panel in its corner.
    void initData(LevelScene* scene);

    void setDiamondNum(int gems);
    /// Where gems fly to, in world space.
    Vec2 getDiamondIconPos() const;
    void setRemainTimeShow(bool show) { time_.show(show); }
    void setBattleWaveNumShow(bool show) { waves_.show(show); }
    void setRemainHpShow(bool show) { health_.show(show); }
    /// As minutes and seconds, "02:05".
    void setRemainTime(int seconds);
    /// Of a total that nothing sets, so it is 0.
    void setBattleWaveNum(int wave);
    void setRemainHp(int health);

private:
    /// A number with its icon to the left.
    struct Counter {
        void show(bool shown) const;

        Sprite* icon = nullptr;
        BitmapLabel* label = nullptr;
    };

    Counter addCounter(const char* icon, const char* placeholder, float scale, int row);
    void onGems();

    LevelScene* scene_ = nullptr;
    MenuItem* gemItem_ = nullptr;
    CharMapLabel* gemLabel_ = nullptr;
    Counter time_;
    Counter health_;
    Counter waves_;
    int allWaves_ = 0;
};

}  // namespace lanehold
