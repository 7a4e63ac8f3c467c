/*
 * Gives a unit, or whatever else holds a container, its view of the lane by passing requests on to
 * the road. Friend and foe are worked out at each call from the current team, so a betrayed unit
 * finds its new enemies at once. A road must be set before use; only `updatePosition` does without
 * one.
 */
#include "game/monsters/MonsterContainer.h"

#include <algorithm>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "game/battle/RoadNode.h"
#include "game/monsters/Monster.h"

namespace lanehold {
namespace {

constexpr Color3 kExperienceBlue{0, 128, 255};

}  // namespace

TeamType MonsterContainer::getTeamID() const {
    // The owner's answer includes betrayal, so `team_` counts only for a container without an
    // owner.
    return owner_ ? owner_->getTeamID() : team_;
}

Rect MonsterContainer::getWalkRange() const {
    return road_->getWalkRange();
}

Monster* MonsterContainer::findMonster(int id) const {
    return road_->findMonster(id);
}

Trap* MonsterContainer::findTrap(int id) const {
    return road_->findTrap(id);
}

Trap* MonsterContainer::getEnemyStronghold() const {
    return road_->getStronghold(getEnemyTeam(getTeamID()));
}

void MonsterContainer::forEachMonster(TeamType team, float x1, float x2, MonsterVisitor visit) const {
    // The ends may come in either order: 300 and 100 search from 100 to 300, so a unit facing left
    // needs no special case.
    road_->getMonsterGrid(team)->forEachCells(std::min(x1, x2), std::max(x1, x2), visit);
}

void MonsterContainer::forEachEnemy(float x1, float x2, MonsterVisitor visit) const {
    forEachMonster(getEnemyTeam(getTeamID()), x1, x2, visit);
}

void MonsterContainer::forEachTeammate(float x1, float x2, MonsterVisitor visit) const {
    forEachMonster(getTeamID(), x1, x2, visit);
}

std::vector<Monster*> MonsterContainer::collectEnemies(float x1, float x2) const {
    std::vector<Monster*> enemies;
    // Gathering first lets the caller move or remove units without disturbing a running walk over
    // the grid.
    forEachEnemy(x1, x2, [&](Monster* enemy) { enemies.push_back(enemy); });
    return enemies;
}

void MonsterContainer::forEachBarrack(FunctionRef<void(Trap*)> visit) const {
    // Every trap the road visits is passed on, so telling barracks apart is left to the visitor.
    road_->forEachTrap(visit);
}

void MonsterContainer::addBullet(Bullet* bullet) const {
    road_->addBullet(bullet);
}

void MonsterContainer::addAutoRemoveNode(SkeletonWrapper* view, Vec2 point, const std::string& animation) const {
    road_->addAutoRemoveNode(view, point, animation);
}

void MonsterContainer::addFloatNum(Vec2 point, int value, FloatNumType type, bool driftRight) const {
    // The sign comes from the type, so `value` should be a positive amount: 25 as damage shows
    // "-25".
    switch (type) {
        case FNT_Damage: return road_->addFloatNumNode(formatText("-%d", value), point, kRed, driftRight);
        case FNT_Heal: return road_->addFloatNumNode(formatText("+%d", value), point, kGreen, driftRight);
        case FNT_Experience:
            return road_->addFloatNumNode(formatText("exp+%d", value), point, kExperienceBlue, driftRight);
    }
}

void MonsterContainer::updatePosition(Monster* unit, float oldX) const {
    // A unit may be placed before it has a road; there is then no grid to update.
    if (road_) road_->getMonsterGrid(unit->getTeamID())->updateMonster(unit, oldX);
}

}  // namespace lanehold
