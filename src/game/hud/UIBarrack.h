#pragma once

#include "engine/base/ObjRef.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;

/// The counter on a barrack or a gold mine: what it holds of how much, or that it is closed.
class UIBarrack : public UIBase {
public:
    static UIBarrack* create() { return makeAutoreleased<UIBarrack>(); }
    bool bindMember(const MemberBinding& member) override;

    /// Shows with the next redraw.
    void setMaxNum(int count) { maxNum_ = count; }
    void setCurrentNum(int count);
    void setOpen(bool open);

    using UIBase::update;
    /// Redraws the counter.
    void update();

private:
    ObjRef<BitmapLabel> label_;
    bool open_ = true;
    int maxNum_ = 10;
    int currentNum_ = 0;
};

}  // namespace lanehold
