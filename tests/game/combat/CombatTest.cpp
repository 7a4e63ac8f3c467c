/*
 * Builds ready-made trap and effect rows and gives tests ways to wait for a trap, watch a star
 * condition and name a playing clip. The rows come back by reference, so a test can go on changing
 * them.
 */
#include "CombatTest.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/config/ConfigManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/profile/StarEvaluationDataController.h"

namespace lanehold {

TrapConfig& CombatTest::defineStriker(const std::string& name) {
    TrapConfig& row = defineTrap(name);
    // An origin and a size: from -2, a width of 4 ends at +2, which makes two tiles to either
    // side.
    row.activeRange = row.hitInfo.range = {-2, -1, 4, 3};
    row.activeCareer = {0};
    row.hitInfo.bEnable = true;
    row.hitInfo.hitNum = 1;
    row.hitInfo.coolDown = 60;
    row.hitInfo.hitEffect.healthMin = row.hitInfo.hitEffect.healthMax = 10;
    return row;
}

AttachEffect& CombatTest::defineTint(const std::string& name, Color3 color) {
    AttachEffect& row = defineEffect(name);
    row.addFlag(TEF_Colour);
    row.colour = color;
    return row;
}

bool CombatTest::runUntil(const Trap* trap, TrapState state, float seconds) {
    return runUntil([&] { return trap->getState() == state; }, seconds);
}

void CombatTest::watchStar(StarConditionType type) {
    // The row must be on disk before the load, and loaded before `initData` names it. The goal of
    // 1000000 lies far above the damage a test deals.
    writeFile("starEvaluation/starEvaluationCondition.csv",
              formatText("conditionId,conditionType,goal\n-\nwatched,%d,1000000\n", type));
    ConfigManager::shared()->loadStarEvaluationConfig();
    StarEvaluationDataController::shared()->resetState();
    StarEvaluationDataController::shared()->initData("watched", "", "");
}

int CombatTest::starProgress() {
    return StarEvaluationDataController::shared()->getCurProgress(0);
}

std::string CombatTest::clipOf(const SkeletonWrapper* skeleton, int track) {
    const SkeletonClip* clip = skeleton->getSkeleton()->currentClip(track);
    return clip ? clip->name : "";
}

}  // namespace lanehold
