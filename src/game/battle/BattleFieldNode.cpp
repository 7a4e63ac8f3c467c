/*
 * Puts a level's build spots and starting buildings on the lane. loadUINode has to succeed before
 * startLevel, which stores the road, places each configured spot with its marker and then adds the
 * skill buildings. Both kinds go through initFoundation, which asks the road whether the spot is
 * taken and registers the new trap with it. spots_ maps a spot's id to its position and marker
 * tag, which the touch test and hideFoundation rely on.
 */
#include "game/battle/BattleFieldNode.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/InputCommand.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/battle/TrapUnlocks.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapFSM.h"
#include "game/config/ConfigManager.h"
#include "game/config/FoundationConfig.h"
#include "game/core/ResourceManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/UIBase.h"
#include "game/shell/UIManager.h"

namespace lanehold {
namespace {

// Markers get tags from 500 upwards in the order of the spots, and hideFoundation finds them again
// by tag.
constexpr int kFirstMarkerTag = 500;
/// Around a spot's position.
constexpr Rect kTouchArea{-134, -73.5f, 268, 147};
constexpr std::size_t kSkillBuildings = 4;
constexpr std::size_t kSkillBuildingsOnCardLevel = 7;

// An enemy building has its level in its own row; for the others the profile decides, by camp
// level for a stronghold and by trap level for the rest.
int buildingLevel(const FoundationItem& spot) {
    if (spot.team == TT_Enemy) return spot.buildingLevel;
    const PlayerInfo& player = *PlayerInfo::shared();
    return spot.bStronghold ? player.getCampLevel() : player.getTrapBuildLevel(spot.initialBuilding);
}

// The hand-picked traps count if hand selection is on and the pick is not empty. Otherwise, and in
// stage 3 while teach2 is 0, the unlocked kinds are used.
std::vector<std::string> skillBuildingKinds() {
    RoadLevelLayer* battle = RoadLevelLayer::shared();
    const bool tutorialOverrides = PlayerInfo::shared()->teach2 == 0 && isTutorialStage(3);
    const bool picked = battle && battle->isHandSelect() && !battle->getRoadSeletedTraps().empty();
    return picked && !tutorialOverrides ? battle->getRoadSeletedTraps() : unlockedTrapKinds();
}

}  // namespace

void BattleFieldNode::loadUINode(const std::string& layoutFile, Vec2 position) {
    layout_ = UIManager::shared()->loadFromFile(layoutFile);
    if (!layout_) return;
    addChild(layout_);
    layout_->setPosition(position);
}

void BattleFieldNode::startLevel(RoadNode* road) {
    road_ = road;
    if (!layout_) return;

    std::vector<FoundationItem> spots;
    ConfigManager::shared()->getFoundationData(levelRow().foundationIdx, spots);
    int markerTag = kFirstMarkerTag;
    for (const FoundationItem& spot : spots) placeSpot(spot, markerTag++);
    placeSkillBuildings();
}

void BattleFieldNode::placeSpot(const FoundationItem& spot, int markerTag) {
    Sprite* marker = ResourceManager::shared()->createSpriteByImagePath("texture/InGame.pkg/foundation.png");
    addChild(marker, 0, markerTag);
    marker->setPosition(spot.pos);
    spots_[spot.id] = {spot.pos, markerTag};

    initFoundation(spot.pos, spot);
    // Asked after initFoundation, so the marker stays visible when the building could not be made
    // and the spot is still free.
    marker->setVisible(!road_->isFoundationBuildTrap(spot.id));
}

void BattleFieldNode::placeSkillBuildings() {
    if (!layout_ || !road_) return;
    std::vector<FoundationItem> spots;
    ConfigManager::shared()->getSkillData(skillBuildingKinds(), spots);
    // Taking the smaller count means that resize can only cut: 9 rows become 4, or 7 on a card
    // level, while 3 rows stay 3.
    spots.resize(std::min(spots.size(), isCardLevel() ? kSkillBuildingsOnCardLevel : kSkillBuildings));
    // Occupied spots are turned down by initFoundation, so a repeated call adds just the missing
    // buildings.
    for (const FoundationItem& spot : spots) initFoundation(spot.pos, spot);
}

bool BattleFieldNode::initFoundation(Vec2 position, const FoundationItem& spot) {
    if (road_->isFoundationBuildTrap(spot.id)) return false;
    const TrapConfig* config = ConfigManager::shared()->getTrapConfig(spot.initialBuilding, buildingLevel(spot));
    Trap* trap = InputCommand::createTrap(ResourceManager::shared(), config);
    // createTrap returns null for a null configuration, so a missing config row also ends here.
    if (!trap) return false;

    trap->getContainer().setRoad(road_);
    trap->reset();
    trap->setTeamID(spot.team);
    trap->setUpgradeID(spot.initialBuilding);
    if (spot.bStronghold) {
        trap->setStronghold(true);
        TrapFSM::initState(trap);
        road_->setStronghold(trap, spot.team);
        trap->setPosition(position);
        road_->setStrongholdFoundation(spot.team, spot.id);
    } else {
        // A charge of 1 is above the 0.99 that InputCommand asks for before a trap can be aimed or
        // cast its buff.
        if (isTrapTutorialPending()) trap->setEnergy(1);
        TrapFSM::initState(trap);
        road_->addTrap(trap, spot.id, position);
        // The row of icons is the player's: a machine's building would take one of the player's places.
        RoadLevelLayer* battle = RoadLevelLayer::shared();
        if (battle && spot.team == TT_Player) battle->createTowerIcon(std::to_string(trap->getID()), trap);
    }
    return true;
}

bool BattleFieldNode::isTouchFoundation(Vec2 worldPoint, Vec2& outPosition, std::string& outID) const {
    const Vec2 point = convertToNodeSpace(worldPoint);
    for (const auto& [id, spot] : spots_) {
        // The area is centred on the spot: one at (300, 200) is hit from x 166 to 434 and from y
        // 126.5 to 273.5. Where areas overlap, the lowest id wins, because the map is sorted by
        // id.
        if (!kTouchArea.movedBy(spot.position).contains(point)) continue;
        logLine("isTouchFoundation");
        // The caller gets the centre of the spot, not the touched point. On a miss both outputs
        // keep their old values.
        outPosition = convertToWorldSpace(spot.position);
        outID = id;
        return true;
    }
    logLine("isTouchFoundation false");
    return false;
}

void BattleFieldNode::hideFoundation(const std::string& spotID) {
    const auto found = spots_.find(spotID);
    if (found == spots_.end()) return;
    if (Node* marker = getChildByTag(found->second.markerTag)) marker->setVisible(false);
}

}  // namespace lanehold
