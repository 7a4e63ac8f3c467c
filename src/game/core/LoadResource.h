#pragma once

namespace lanehold {

/// Reads every skeleton that a battle can show into the resource manager, so that none is read in mid-battle.
/// What is cached already is not read again.
class LoadResource {
public:
    static void loadNpcAvatar();
    static void loadTrapAvatar();
    static void loadAllBulletAvatar();
    static void loadAllVisualEffectAvatar();
};

}  // namespace lanehold
