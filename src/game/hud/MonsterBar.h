#pragma once

#include <string>

#include "game/shell/UIBase.h"

namespace lanehold {

/// The summon bar: six unit slots and the battle resource that pays for them.
class MonsterBar : public UIBase {
public:
    static MonsterBar* create() { return makeAutoreleased<MonsterBar>(); }
    /// Null until its layout has been loaded.
    static MonsterBar* shared() { return shared_; }

    MonsterBar() { shared_ = this; }
    ~MonsterBar() override {
        if (shared_ == this) shared_ = nullptr;
    }

    /// Carries out a summon that the bar has allowed.
    class SelectCallback : public Ref {
    public:
        /// False when no unit could be made, which must then cost nothing.
        virtual bool onSelect(int monsterIdx, int slot) = 0;
    };

    void reset();
    void setCallback(SelectCallback* callback);
    void checkAutoPcik();

    /// An empty `imagePath` marks the slot empty.
    void setIndexInfo(int slot, const std::string& imagePath, int cost, bool forbidden, int level);
    void updateBuildProgress(int slot, float progress);

    void setResNum(int amount);
    void setResLimitNum(int limit);
    void setClockProShow(bool show);
    void updateClockPro(float percent);
    void playAddResAnim();
    /// In world space.
    Vec2 getAddResourcePos() const;

private:
    static inline MonsterBar* shared_ = nullptr;
};

}  // namespace lanehold
