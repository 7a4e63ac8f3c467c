/*
 * Rebuilds the whole counter text whenever the count or the open flag is set: 3 of 10 reads
 * "3/10", and a closed counter reads "OFF".
 */
#include "game/hud/UIBarrack.h"

#include "engine/base/Log.h"
#include "engine/ui/BitmapLabel.h"

namespace lanehold {

bool UIBarrack::bindMember(const MemberBinding& member) {
    return member.to("lblNum", label_);
}

void UIBarrack::setCurrentNum(int count) {
    currentNum_ = count;
    update();
}

void UIBarrack::setOpen(bool open) {
    open_ = open;
    update();
}

void UIBarrack::update() {
    if (label_) label_->setString(open_ ? formatText("%d/%d", currentNum_, maxNum_) : "OFF");
}

}  // namespace lanehold
