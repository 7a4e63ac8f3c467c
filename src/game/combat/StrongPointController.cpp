/*
 * Creates a level's strong points from config rows, hands them to the road and forwards their
 * ticks to StrongPointFSM. The class holds no state: each site lives on the road, and its progress
 * sits in its own counts and current state. A site has to pass through addStrongPoint before it is
 * ticked, because that is where its states are built.
 */
#include "game/combat/StrongPointController.h"

#include <string>
#include <vector>

#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/StrongPoint.h"
#include "game/config/ConfigManager.h"
#include "game/config/StrongPointConfig.h"
#include "game/core/AvatarSkeleton.h"
#include "game/core/ResourceManager.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/GameResultManager.h"

namespace lanehold {

void StrongPointController::initLevelStrongPoint(float now, RoadNode* road) {
    const GameResultManager* rules = BattleLevelDataManager::shared()->getGameResultManager();
    const StrongPointConfig* table = ConfigManager::shared()->getStrongPointConfig();
    if (!rules || !rules->bHaveStrongPoint() || !table) return;
    std::vector<std::string> ids;
    rules->getStrongPointIdx(ids);
    // A null row is skipped inside addStrongPoint, so the remaining ids are still built.
    for (const std::string& idx : ids) addStrongPoint(now, table->getStrongPoint(idx), road);
}

void StrongPointController::addStrongPoint(float /*now*/, const StrongPointAttribute* attribute, RoadNode* road) {
    if (!attribute) return;
    StrongPoint* point = StrongPoint::create();
    // The look is optional: without one the site gets no avatar here, and the state machine tests
    // for that before it plays an animation.
    if (const NpcAvatarConfig* look = ConfigManager::shared()->getNpcAvatarConfig(attribute->avatar)) {
        point->setAvatar(AvatarSkeleton::createAvatar(ResourceManager::shared(), look));
        point->getAvatar()->playAnimition(AnimType::None);
    }
    point->setIdx(attribute->idx);
    point->setPosition(attribute->position);
    point->setAttribute(attribute);
    // The Swallow state finds its queued units through this road, so it must be set before the
    // site is ticked.
    point->getContainer().setRoad(road);
    road->addStrongPoint(point);
    StrongPointFSM::initState(point);
}

void StrongPointController::tickState(float now, float dt, StrongPoint* point) {
    StrongPointFSM::tickState(point, now, dt);
}

void StrongPointController::payResetNpcNum() {
    const RoadNode* road = RoadLevelLayer::shared() ? RoadLevelLayer::shared()->getRoad() : nullptr;
    if (!road) return;
    road->forStrongPoint([](StrongPoint* point) {
        point->payResetEnemyNum();
        // The enemy count is cleared first because None chooses between Normal and Full by the
        // counts on its next tick. Sites in other states keep running where they are. Time 0 does
        // no harm, as None ignores the time it is entered at.
        if (point->getCurrentState()->getState() == SPS_Close) StrongPointFSM::enterState(point, SPS_None, 0);
    });
}

}  // namespace lanehold
