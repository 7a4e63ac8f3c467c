/*
 * Shows a bomb by playing its animation, whose end callback adds one to the shared sweep's count
 * of finished bombs.
 */
#include "game/combat/Bomb.h"

#include "game/combat/LastDayBomb.h"

namespace lanehold {

void Bomb::setShow(bool show) {
    setVisible(show);
    // Each showing starts the animation again.
    if (show) playAnimation("loop");
}

void Bomb::bombEnd(Node* /*sender*/) {
    if (LastDayBomb* sweep = LastDayBomb::shared()) sweep->addPlayEndNum();
}

LayoutHandler Bomb::resolveTimelineCall(std::string_view name) {
    return exactHandlers(name, {{"bombEnd", &Bomb::bombEnd}});
}

}  // namespace lanehold
