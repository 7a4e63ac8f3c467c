#pragma once

namespace lanehold {

class Monster;
class Trap;

/// The one-shot animations of combat. A null argument, a missing effect or a missing skeleton shows nothing.
class HitEffectController {
public:
    HitEffectController() = delete;

    static void TrapHitMonster(Trap* trap, Monster* target);
    static void NpcBlockTrapHit(Trap* trap, Monster* target);
    static void MonsterHitMonster(Monster* attacker, Monster* target, bool big);
    static void MonsterBlockMonster(Monster* attacker, Monster* target, bool big);
    /// The soul that rises from a dying unit.
    static void MonsterDeadEffect(Monster* unit);
};

}  // namespace lanehold
