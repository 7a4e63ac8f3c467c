/*
 * Reads one unit, trap or camp and passes its state on to the shared HUD, which keeps unit and
 * trap icons by the object's ID and camps by their side.
 */
#include "game/hud/HUDController.h"

#include "game/combat/Trap.h"
#include "game/hud/HUD.h"
#include "game/monsters/Monster.h"

namespace lanehold {

void HUDController::updateHUDMonsterIcon(Monster* monster) {
    // A unit marked for deletion must not reach updateMonsterIcon(), which makes a new icon for an
    // ID it does not know.
    if (monster->getMarkToDelete()) {
        HUD::shared()->deleteMonsterIcon(monster->getID());
    } else {
        HUD::shared()->updateMonsterIcon(monster->getID(), monster->getTeamID(), monster->getHero(),
                                         monster->getPositionX(), monster->getWalkHeight());
    }
}

void HUDController::updateHUDTrapIcon(Trap* trap) {
    if (!trap->getTemp()) HUD::shared()->updateTrapIcon(trap->getID(), trap->getPositionX());
}

void HUDController::updateHUDCampIcon(Trap* stronghold) {
    if (!stronghold) return;
    HUD& hud = *HUD::shared();
    const bool enemy = stronghold->getTeamID() == TT_Enemy;
    const bool alive = stronghold->getHealth() > 0;
    // 30 of 120 gives 0.25; a fallen camp gives 0 without dividing.
    const double health = alive ? static_cast<double>(stronghold->getHealth()) / stronghold->getMaxHealth() : 0;
    hud.updateCampIcon(enemy, stronghold->getPositionX(), alive);
    hud.setCampHpPro(enemy, static_cast<float>(health));

    if (stronghold->getStronghold() && stronghold->getHit()) {
        hud.playHitAnim(enemy);
        // Taken back once passed on, or each later update would ask for the shake again.
        stronghold->setHit(false);
    }
}

}  // namespace lanehold
