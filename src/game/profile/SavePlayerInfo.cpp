/*
 * Pairs each key of the saved profile with the member that holds its value, in one flat list over
 * the fields of ProfileContent and the counters that SavePlayerInfo adds. The caller's arg goes on
 * unchanged to visitField for each pair, so the list itself does not decide what happens to a
 * field. A new member is not visited until it gets a line here.
 */
#include "game/profile/SavePlayerInfo.h"

#include "object/Fields.h"

namespace lanehold {

using oo::visitField;

OO_DEFINE_CLASS(SavePlayerInfo) {
    // The counters declared in SavePlayerInfo itself are passed on still masked: a plain 0 is held
    // as kMask, and getValue(kMask) gives 0 back. Fields of ProfileContent, such as the next two,
    // are plain.
    visitField("diamondNum", diamondNum, arg);
    visitField("battleResourceLimitLevel", battleResourceLimitLevel, arg);
    visitField("battleResourceSpeedLevel", battleResourceSpeedLevel, arg);
    visitField("diamondDropOutTime", diamondDropOutTime, arg);
    visitField("trapNextUpgradeTime", trapNextUpgradeTime, arg);
    visitField("trapUpgradeCooldownTime", trapUpgradeCooldownTime, arg);
    visitField("soldierUpgradeCoolTime", soldierUpgradeCoolTime, arg);
    visitField("boxTime", boxTime, arg);
    visitField("advertisementTime", advertisementTime, arg);
    visitField("gamblingTime", gamblingTime, arg);
    visitField("redBtnTimes", redBtnTimes, arg);
    visitField("goldBtnTimes", goldBtnTimes, arg);
    visitField("trapRecords", trapRecords, arg);
    visitField("starCollectionDatas", starCollectionDatas, arg);
    visitField("battleLevel", battleLevel, arg);
    visitField("playerGameProgress", playerGameProgress, arg);
    visitField("costDiamond", costDiamond, arg);
    visitField("hurtDatas", hurtDatas, arg);
    visitField("monsterDatas", monsterDatas, arg);
    visitField("goodsService", goodsService, arg);
    visitField("speedLockLevels", speedLockLevels, arg);
    visitField("limitLockLevels", limitLockLevels, arg);
    visitField("handSelSoldierIdxs", handSelSoldierIdxs, arg);
    visitField("handTrapIdxs", handTrapIdxs, arg);
    visitField("roadSeletedTraps", roadSeletedTraps, arg);
    visitField("roadSeletedSoldier", roadSeletedSoldier, arg);
    visitField("alreadyUnlock", alreadyUnlock, arg);
    visitField("teach1", teach1, arg);
    visitField("teach2", teach2, arg);
    visitField("teach4", teach4, arg);
    visitField("teach5", teach5, arg);
}

}  // namespace lanehold
