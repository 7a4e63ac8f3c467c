#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// Counts the stars held so far in a battle.
class CurProgress : public UIBase {
public:
    static CurProgress* create() { return makeAutoreleased<CurProgress>(); }
    /// Null until its layout has been loaded.
    static CurProgress* shared() { return shared_; }

    CurProgress() { shared_ = this; }
    ~CurProgress() override {
        if (shared_ == this) shared_ = nullptr;
    }

    void initLevelData();
    void tick();

private:
    static inline CurProgress* shared_ = nullptr;
};

}  // namespace lanehold
