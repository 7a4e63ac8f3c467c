/*
 * Writes text to the label that the layout binds under the name "label"; until then the pointer is
 * null.
 */
#include "game/shell/dormant/Charging.h"

#include "engine/ui/BitmapLabel.h"
#include "game/shell/BoundNodes.h"

namespace lanehold {

bool Charging::bindMember(const MemberBinding& member) {
    return member.to("label", label_);
}

void Charging::setLabelStr(std::string_view text) {
    showText(label_, text);
}

}  // namespace lanehold
