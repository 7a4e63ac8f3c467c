#pragma once

#include "engine/base/ObjRef.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;

/// Counts the stars held so far in a battle, and while a star is still to be won by a moment of play, the time left
/// for it.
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

    void initLevelData();
    void tick();
    void setShow(bool show) { setVisible(show); }

private:
    void showCount(int stars);
    void showTimeLeft(int seconds);

    static inline CurProgress* shared_ = nullptr;

    ObjRef<BitmapLabel> label_;
    /// Absent from a layout that has no clock.
    Node* clock_ = nullptr;
    ObjRef<BitmapLabel> clockLabel_;
    int secondsShown_ = -1;
};

}  // namespace lanehold
