/*
 * Keeps a site's admission book: which unit types each team may send in, how many, and how many
 * have entered. The limits come from the attribute row and the counts from `addAdimitNum`. Without
 * a row the site has no catchment, admits nobody and is never full.
 */
#include "game/combat/StrongPoint.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/battle/RoadNode.h"
#include "game/config/StrongPointConfig.h"
#include "game/core/AvatarSkeleton.h"
#include "game/core/Utility.h"

namespace lanehold {

void StrongPointContainer::forEachMonster(TeamType team, float x1, float x2, MonsterVisitor visit) const {
    road_->getMonsterGrid(team)->forEachCells(std::min(x1, x2), std::max(x1, x2), visit);
}

void StrongPoint::setAvatar(AvatarSkeleton* avatar) {
    avatar_ = avatar;
    addChild(avatar);
}

float StrongPoint::getLeftRange() const {
    return attribute_ ? attribute_->leftRange : 0;
}

float StrongPoint::getRightRange() const {
    return attribute_ ? attribute_->rightRange : 0;
}

// The entry "all" in a team's list admits every unit type. Quotas are not looked at here, so a
// full site still answers true.
bool StrongPoint::isAdimitMonster(const std::string& typeName, TeamType team) const {
    if (!attribute_ || team == TT_Both) return false;
    const auto& admitted = team == TT_Player ? attribute_->playerAdmitMonsterIDS : attribute_->npcAdmitMonsterIDS;
    return isInArray(admitted, "all") || isInArray(admitted, typeName);
}

int StrongPoint::getQuota(TeamType team) const {
    if (!attribute_ || team == TT_Both) return 0;
    return team == TT_Player ? attribute_->playerAdmitNum : attribute_->npcAdmitNum;
}

int StrongPoint::getRemainAdmitNum(TeamType team) const {
    if (!attribute_ || team == TT_Both) return 0;
    return getQuota(team) - (team == TT_Player ? count_.playerNum : count_.npcNum);
}

bool StrongPoint::isAdimitNumFull(TeamType team) const {
    // The first test is needed because a quota of 0 also leaves 0 places. A quota of 3 is full
    // from the third entry on.
    return getQuota(team) > 0 && getRemainAdmitNum(team) <= 0;
}

// `TT_Both` changes neither count.
void StrongPoint::addAdimitNum(TeamType team, int count) {
    if (team == TT_Player) count_.playerNum += count;
    if (team == TT_Enemy) count_.npcNum += count;
}

void StrongPoint::getEnterNum() const {
    logLine("playernum:%d", count_.playerNum);
    logLine("npcnum:%d", count_.npcNum);
}

}  // namespace lanehold
