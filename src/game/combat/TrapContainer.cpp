/*
 * Forwards a trap's requests to its road, filling in the trap's team where sides matter; the road
 * must be set before any of these calls, as the pointer starts out null.
 */
#include "game/combat/TrapContainer.h"

#include "game/battle/RoadNode.h"

namespace lanehold {

void TrapContainer::forEachTeammate(MonsterVisitor visit) const {
    road_->forEachMonster(team_, visit);
}

// The side is relative: a trap of the enemy team gets the player's units here.
void TrapContainer::forEachEnemy(MonsterVisitor visit) const {
    road_->forEachMonster(getEnemyTeam(team_), visit);
}

// The order is fixed and does not depend on the trap's own team.
void TrapContainer::forEachMonster(MonsterVisitor visit) const {
    road_->forEachMonster(TT_Enemy, visit);
    road_->forEachMonster(TT_Player, visit);
}

Rect TrapContainer::getWalkRange() const {
    return road_->getWalkRange();
}

void TrapContainer::addBullet(Bullet* bullet) const {
    road_->addBullet(bullet);
}

void TrapContainer::addTempTrap(Trap* trap) const {
    road_->addTempTrap(trap);
}

// The guard joins the road as an ordinary unit, so forEachTeammate finds it once its team matches.
void TrapContainer::addGuard(Monster* guard) const {
    road_->addMonster(guard);
}

void TrapContainer::addAutoDeadCallMonster(Vec2 point, Trap* trap, float now) const {
    road_->addAutoDeadCallMonster(point, trap, now);
}

void TrapContainer::addManualDeadCallMonster(Trap* trap, float now) const {
    road_->addManualDeadCallMonster(trap, now);
}

void TrapContainer::addAutoRemoveNode(SkeletonWrapper* skeleton, Vec2 point, const std::string& animation) const {
    road_->addAutoRemoveNode(skeleton, point, animation);
}

}  // namespace lanehold
