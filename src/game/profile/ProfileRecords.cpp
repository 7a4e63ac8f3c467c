/*
 * Hands the fields of each profile record to `visitField` under a fixed name, and holds the two
 * helpers that add to nested record lists. Records nest by visiting a list as a field: a chapter
 * visits its stages, and a difficulty its careers. A member without a line here is not visited.
 */
#include "game/profile/ProfileRecords.h"

#include "object/Fields.h"

namespace lanehold {

using oo::visitField;

OO_DEFINE_CLASS(TrapRecord) {
    visitField("trapUpgradeID", trapUpgradeID, arg);
    visitField("level", level, arg);
    visitField("lockLevels", lockLevels, arg);
}

OO_DEFINE_CLASS(MonsterTypeExpData) {
    visitField("typeExp", typeExp, arg);
    visitField("name", name, arg);
    visitField("lockLevels", lockLevels, arg);
}

// Chapter, stage and difficulty together are the key that `PlayerInfo::findResult` compares, so
// one stage can have a result for each difficulty.
OO_DEFINE_CLASS(StarCollectionData) {
    visitField("bigLevel", bigLevel, arg);
    visitField("smallLevel", smallLevel, arg);
    visitField("levelDifficulty", levelDifficulty, arg);
    visitField("starNum", starNum, arg);
    visitField("firstStarPro", firstStarPro, arg);
    visitField("secondStarPro", secondStarPro, arg);
    visitField("thirdStarPro", thirdStarPro, arg);
    visitField("collection", collection, arg);
}

OO_DEFINE_CLASS(BattleLevel) {
    visitField("bigLevel", bigLevel, arg);
    visitField("smallLevel", smallLevel, arg);
    visitField("levelDifficulty", levelDifficulty, arg);
}

OO_DEFINE_CLASS(PlayerLevelProgress) {
    visitField("smallLevel", smallLevel, arg);
    visitField("openDif", openDif, arg);
}

// A stage record carries no chapter number of its own; it gets its chapter from the entry whose
// list holds it.
OO_DEFINE_CLASS(PlayerGameProgress) {
    visitField("playerLevelProgress", playerLevelProgress, arg);
    visitField("bigLevel", bigLevel, arg);
}

OO_DEFINE_CLASS(HurtCarrerData) {
    visitField("carrer", carrer, arg);
    visitField("killNum", killNum, arg);
    visitField("hurtNum", hurtNum, arg);
}

OO_DEFINE_CLASS(HurtData) {
    visitField("difficulty", difficulty, arg);
    visitField("hurtCarrerDatas", hurtCarrerDatas, arg);
}

OO_DEFINE_CLASS(TrapData) {
    visitField("floorIndex", floorIndex, arg);
    visitField("tileIndex", tileIndex, arg);
    visitField("endureRemain", endureRemain, arg);
}

OO_DEFINE_CLASS(TrapKindData) {
    visitField("ID", ID, arg);
    visitField("gradeLevel", gradeLevel, arg);
    visitField("endureLevel", endureLevel, arg);
    visitField("buildLevel", buildLevel, arg);
    visitField("traps", traps, arg);
}

OO_DEFINE_CLASS(FloorThemeData) {
    visitField("themeID", themeID, arg);
    visitField("num", num, arg);
}

OO_DEFINE_CLASS(LevelProgress) {
    visitField("bigLevel", bigLevel, arg);
    visitField("smallEasyLevel", smallEasyLevel, arg);
    visitField("smallNormalLevel", smallNormalLevel, arg);
    visitField("smallHardLevel", smallHardLevel, arg);
}

// Does not check for an existing stage with this number, so the caller must look first, as
// `PlayerInfo::unLockSmallLevel` does.
void PlayerGameProgress::addStage(int smallLevel, int openDif) {
    PlayerLevelProgress* stage = playerLevelProgress.emplace_back(oo::makeObject<PlayerLevelProgress>());
    stage->smallLevel = smallLevel;
    stage->openDif = openDif;
}

void HurtCarrerData::addTo(Array& records, int career, int kills, unsigned int damage) {
    HurtCarrerData* record = findOrAddRecord(records, &HurtCarrerData::carrer, career);
    // Both numbers are running totals: adding 3 kills and then 2 for one career leaves a single
    // record with 5.
    record->killNum += kills;
    record->hurtNum += damage;
}

}  // namespace lanehold
