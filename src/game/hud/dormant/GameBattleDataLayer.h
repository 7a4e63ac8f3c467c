#pragma once

#include <string_view>

#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class MenuItem;
class Sprite;
class TimelineManager;

/// A panel of the battle's figures: the time left, the waves, the camp's health, the goal with its progress, and a
/// pause button. The HUD shows the same in a running battle. Each setter skips a node that the layout lacks.
class GameBattleDataLayer : public UIBase {
public:
    static GameBattleDataLayer* create() { return makeAutoreleased<GameBattleDataLayer>(); }

    bool init() override;
    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;

    /// For a loader that reads the layout without the `UIManager`.
    void setAnimationMgr(TimelineManager* manager) { setAnimManager(manager); }

    void setRemainTimeShow(bool show);
    /// As minutes and seconds, "02:05".
    void setRemainTime(int seconds);
    void setBattleWaveNum(int wave);
    void setAllWavesNum(int waves);
    void setRemainHp(int health);
    /// Type 0 hides the goal. The types 1 to 3 also choose its icon: kills, resource, items.
    void setBattleGoalData(int type, int target);
    void setBattleProNum(int progress);
    void setPauseItemVisible(bool show);
    void setBattleWaveNumShow(bool /*show*/) {}
    void setRemainHpShow(bool /*show*/) {}

private:
    void onPauseItemUp();

    MenuItem* pauseItem_ = nullptr;
    Node* clockNode_ = nullptr;
    BitmapLabel* clockLabel_ = nullptr;
    Sprite* goalBkg_ = nullptr;
    Sprite* goalIcon_ = nullptr;
    BitmapLabel* goalProLabel_ = nullptr;
    BitmapLabel* goalLabel_ = nullptr;
    BitmapLabel* healthLabel_ = nullptr;
    BitmapLabel* waveProLabel_ = nullptr;
    BitmapLabel* waveLabel_ = nullptr;
    int allWaves_ = 0;
};

}  // namespace lanehold
