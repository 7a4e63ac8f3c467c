/*
 * Moves a unit about inside its barrack by alternating strolls and rests of random length. Both
 * states look the barrack up by id on every use and leave for Idle when isNeedOutFromBarrack says
 * so. Their shared base clears the unit's barrack id on the way out but keeps it when one of the
 * two hands over to the other.
 */
#include "game/monsters/states/BarrackStates.h"

#include "game/combat/Trap.h"
#include "game/config/TrapConfig.h"
#include "game/core/FakeRandom.h"

namespace lanehold::MonsterFSM {
namespace {

constexpr float kShortestStroll = 1;
constexpr float kLongestStroll = 3;
constexpr float kShortestRest = 2;
constexpr float kLongestRest = 5;
constexpr float kStrollFactor = 0.5f;

bool isGuard(const Monster& unit) {
    return unit.getGuardBarrackID() != Monster::kNone;
}

Trap* findBarrack(const Monster& unit) {
    return unit.getContainer()->findTrap(unit.getCurrentBarrackID());
}

// Only the end that the unit is heading for is tested. A unit already past an end therefore turns
// once and walks back in, instead of turning round in every frame.
bool isStrollingOut(const Monster& unit, const Trap& barrack) {
    const auto& range = barrack.getConfig()->barrack;
    if (unit.getDirection() < 0) return unit.getPositionX() < barrack.getPositionX() + range.rangeLeft * kTile;
    return unit.getPositionX() > barrack.getPositionX() + range.rangeRight * kTile;
}

}  // namespace

bool isNeedOutFromBarrack(Monster* unit) {
    Trap* barrack = findBarrack(*unit);
    if (!barrack) return true;
    const BarrackInfo& door = barrack->getBarrackInfo();
    // An alarm drives everyone out, while a closed door drives out only units that are not guards.
    // A barrack that no longer exists, handled above, releases guards as well.
    return door.getAlart() || (!isGuard(*unit) && !door.getOpen());
}

void BarrackState::onHandOver(MonsterState next, float /*now*/) {
    const bool staysInside = next == MonsterState::InBarrackWalk || next == MonsterState::InBarrackStand;
    if (!staysInside) unit().setCurrentBarrackID(Monster::kNone);
}

void InBarrackWalk::onEnter(float now) {
    end_.start(now, FakeRandom::randFloat(kShortestStroll, kLongestStroll));
    unit().face(FakeRandom::randInt(0, 1) == 0 ? 1 : -1);
    play(AnimType::Walk);
}

MonsterState InBarrackWalk::onTick(float now, float dt) {
    // The timer goes first, so a unit whose stroll ends during an alarm passes through
    // InBarrackStand and leaves from there.
    if (end_.isOver(now)) return MonsterState::InBarrackStand;
    if (isNeedOutFromBarrack(&unit())) return MonsterState::Idle;
    // The barrack can be dereferenced because the test above has already returned when it was not
    // found.
    if (isStrollingOut(unit(), *findBarrack(unit()))) unit().face(-unit().getDirection());
    unit().setPositionX(x() + facing() * row().walkSpeed * kTile * kStrollFactor * dt);
    return MonsterState::Stay;
}

void InBarrackStand::onEnter(float now) {
    end_.start(now, FakeRandom::randFloat(kShortestRest, kLongestRest));
    unit().face(unit().getDirection());
    play(AnimType::Stand);
}

MonsterState InBarrackStand::onTick(float now, float /*dt*/) {
    if (isNeedOutFromBarrack(&unit())) return MonsterState::Idle;
    return end_.isOver(now) && !isGuard(unit()) ? MonsterState::InBarrackWalk : MonsterState::Stay;
}

}  // namespace lanehold::MonsterFSM
