/*
 * Reads and raises the levels kept per trap ID in trapKindDatas. The getters add no record and
 * answer with a default when the ID is unknown, while the upgrade methods add the missing record
 * first.
 */
#include "game/profile/PlayerInfo.h"

namespace lanehold {

int PlayerInfo::getTrapGradeLevel(const std::string& trapId) const {
    const TrapKindData* kind = findRecord(trapKindDatas, &TrapKindData::ID, trapId);
    return kind ? kind->gradeLevel : 1;
}

int PlayerInfo::getTrapEndureLevel(const std::string& trapId) const {
    const TrapKindData* kind = findRecord(trapKindDatas, &TrapKindData::ID, trapId);
    return kind ? kind->endureLevel : 1;
}

// Counts the entries in the record's traps list, so an unknown ID gives 0, not the 1 of the level
// getters.
int PlayerInfo::getTrapCurBuildNum(const std::string& trapId) const {
    const TrapKindData* kind = findRecord(trapKindDatas, &TrapKindData::ID, trapId);
    return kind ? static_cast<int>(kind->traps.size()) : 0;
}

void PlayerInfo::upgradeTrapGradeLEvel(const std::string& trapId) {
    ++findOrAddRecord(trapKindDatas, &TrapKindData::ID, trapId)->gradeLevel;
}

void PlayerInfo::upgradeTrapEndureLevel(const std::string& trapId) {
    ++findOrAddRecord(trapKindDatas, &TrapKindData::ID, trapId)->endureLevel;
}

void PlayerInfo::upgradeTrapBuildLevel(const std::string& trapId) {
    ++findOrAddRecord(trapKindDatas, &TrapKindData::ID, trapId)->buildLevel;
}

}  // namespace lanehold
