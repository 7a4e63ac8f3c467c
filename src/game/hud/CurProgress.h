#pragma once

#include "engine/base/ObjRef.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;

/// Counts the stars held so far in a battle.
class CurProgress : public UIBase, public UISoundEffect {
public:
    static CurProgress* create() { return makeAutoreleased<CurProgress>(); }
    /// Null until its layout has been loaded.
    static CurProgress* shared() { return shared_; }

    CurProgress() { shared_ = this; }
    ~CurProgress() override {
        if (shared_ == this) shared_ = nullptr;
    }
    bool init() override;
    bool bindMember(const MemberBinding& member) override;

    void initLevelData() { showCount(0); }
    void tick();
    void setShow(bool show) { setVisible(show); }

private:
    void showCount(int stars);

    static inline CurProgress* shared_ = nullptr;

    ObjRef<BitmapLabel> label_;
};

}  // namespace lanehold
