#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The strip along the top of a battle: radar, camp health, countdown, goals, gems and the pause button.
class HUD : public UIBase {
public:
    static HUD* create() { return makeAutoreleased<HUD>(); }
    /// Null until its layout has been loaded.
    static HUD* shared() { return shared_; }

    HUD() { shared_ = this; }
    ~HUD() override {
        if (shared_ == this) shared_ = nullptr;
    }

    void initData(int laneLength, int gems);
    /// Below 1 there is no countdown.
    void initTime(int seconds);
    void initGoal(int ourType, int ourNum, int enemyType, int enemyNum);
    void checkAutoPick();

    void setDiamondNum(int gems);
    void setRemainTime(int seconds);
    void setOurGoalPro(int progress);
    void setEnemyGoalPro(int progress);

    void setRadarViewBoxPos(float fraction);
    void setCampIconShow(bool enemy, bool show, float laneX);
    void updateHealthProPos();
    void deleteTrapIcon(int trapID);
    /// Takes every unit and trap off the radar. The camps stay.
    void clearAllTempIcon();

    /// In world space.
    Vec2 getDiamondIconPos() const;
    Size getBkgSize() const;

private:
    static inline HUD* shared_ = nullptr;
};

}  // namespace lanehold
