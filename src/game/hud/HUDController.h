#pragma once

namespace lanehold {

class Monster;
class Trap;

/// Carries one battle object's state to the radar. The `HUD` must be loaded.
class HUDController {
public:
    static void updateHUDMonsterIcon(Monster* monster);
    static void updateHUDTrapIcon(Trap* trap);
    static void updateHUDCampIcon(Trap* stronghold);
};

}  // namespace lanehold
