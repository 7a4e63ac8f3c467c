/*
 * Keeps what stands on the battle road: units, traps, strongholds, bullets, strong points and
 * short effects. Adding an object both files it in a collection here and makes it a child node, so
 * removal has to undo both. Units and temporary traps marked for deletion stay until tick() sweeps
 * them. Units are held twice, in the map monsters_ that keeps them alive and in the flat
 * monsterOrder_ used for fast walks, and monstersChanged_ tells a running walk that the two have
 * changed.
 */
#include "game/battle/RoadNode.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/BattleFieldNode.h"
#include "game/battle/InputCommand.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/combat/AutoRemoveManager.h"
#include "game/combat/Bullet.h"
#include "game/combat/DropOutGoods.h"
#include "game/combat/DropOutGoodsLayer.h"
#include "game/combat/StrongPoint.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapController.h"
#include "game/combat/TrapFSM.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterConfig.h"
#include "game/config/TrapConfig.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/hud/CurProgress.h"
#include "game/hud/FightCrowd.h"
#include "game/hud/HUD.h"
#include "game/hud/HaemalStrand.h"
#include "game/hud/HurtNumNode.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterFSM.h"
#include "game/shell/AnalyticsManager.h"

namespace lanehold {
namespace {

// Draw order from back to front. Units take 10 to 20 from getMonsterOrder(), so shadows stay under
// them and effects over them.
constexpr int kBattleFieldZ = 0;
constexpr int kBuildingZ = 1;
constexpr int kShadowZ = 2;
constexpr int kStrongPointZ = 10;
constexpr int kFarRowZ = 10;
constexpr float kRowCount = 10;
constexpr int kEffectZ = 22;

constexpr float kWalkBandBottom = 128;
constexpr float kWalkBandHeight = 76.8f;
constexpr float kBulletRangeHeight = 6400;
constexpr Vec2 kFloatNumLift{0, 25};
constexpr float kRaisedLeftOfCorpse = 48;

template <class Map, class Key>
auto* findIn(const Map& objects, const Key& key) {
    const auto found = objects.find(key);
    return found == objects.end() ? nullptr : found->second.get();
}

}  // namespace

// Units lower on the walk band are drawn in front: height 1 gives 10, 0.25 gives 17 and 0 gives
// 20. Heights outside 0 to 1 are clamped, which keeps units below the effects.
int getMonsterOrder(float walkHeight) {
    return static_cast<int>((1 - std::clamp(walkHeight, 0.0f, 1.0f)) * kRowCount) + kFarRowZ;
}

bool RoadNode::init() {
    AnalyticsManager::reportOnce("firstBattle", AnalyticsManager::onFirstBattle);
    return true;
}

void RoadNode::loadBackground(const std::string& layoutFile, Vec2 position) {
    battleField_ = BattleFieldNode::create();
    battleField_->loadUINode(layoutFile, position);
    addChild(battleField_, kBattleFieldZ);
    // Reads maxLength_, which must already be set. The band spans y from 128 to 204.8, and walk
    // heights of 0 to 1 map onto it.
    walkRange_ = {0, kWalkBandBottom, static_cast<float>(maxLength_), kWalkBandHeight};
}

void RoadNode::startLevel() {
    for (MonsterGrid& grid : grids_) grid.init(static_cast<float>(maxLength_));
    if (battleField_) battleField_->startLevel(this);
}

Rect RoadNode::getBulletRange() const {
    return {0, walkRange_.minY(), static_cast<float>(maxLength_), kBulletRangeHeight};
}

// Dead units are swept before the shadows and the crowd are updated, so neither works on a unit
// that is leaving in this tick.
void RoadNode::tick(float now, float dt) {
    AutoRemoveManager::shared()->tick(now, dt, this);
    oneShots_.removeFinished();
    clearDeadObject();
    updateShadow();
    settleCrowd(dt);
}

void RoadNode::settleCrowd(float dt) {
    // The bars in the order the units are drawn: by z, and in the order they joined the lane where z is equal.
    crowdUnits_.clear();
    int joined = 0;
    for (Node* child : getChildren()) {
        // Units without a bar take no part in the layout.
        if (auto* unit = dynamic_cast<Monster*>(child); unit && unit->getHaemalStrand()) {
            crowdUnits_.push_back({unit->getZOrder(), joined++, unit->getHaemalStrand()});
        }
    }
    // The sort does not keep equal elements in order, so the running number breaks ties: two units
    // at z 15 stay in the order of the child list.
    std::ranges::sort(crowdUnits_, {}, [](const CrowdUnit& unit) { return std::pair{unit.z, unit.joined}; });
    crowdBars_.clear();
    for (const CrowdUnit& unit : crowdUnits_) crowdBars_.push_back(unit.bar);
    crowd_.settleLevels(crowdBars_, dt);

    crowdNumbers_.clear();
    for (const ObjRef<HurtNumNode>& number : AutoRemoveManager::shared()->getFloatNums()) {
        // The manager's list is shared, so numbers shown under another parent are left out.
        if (number->getParent() == this) crowdNumbers_.push_back(number.get());
    }
    crowdAbove_.clear();
    // Labels among the drops count only while their layer is shown.
    if (const DropOutGoodsLayer* drops = DropOutGoodsLayer::shared(); drops && drops->isShown()) {
        for (const Node* child : drops->getChildren()) {
            if (dynamic_cast<const BitmapLabel*>(child)) crowdAbove_.push_back(FightCrowd::inkOf(*child));
        }
    }
    // The strip along the top and the star counter are drawn over the lane; a number that rises among their
    // figures would read as one of them.
    if (const HUD* hud = HUD::shared()) FightCrowd::addFiguresOf(*hud, crowdAbove_);
    if (const CurProgress* stars = CurProgress::shared()) FightCrowd::addFiguresOf(*stars, crowdAbove_);
    crowd_.settleNumbers(crowdNumbers_, crowdAbove_, dt);
}

void RoadNode::clearDeadObject() {
    // The object is taken off the lane while the map still holds its reference; erase_if drops the
    // entry only after this returns true. Traps on spots and strongholds are not swept here.
    const auto sweep = [this](const auto& entry) {
        if (!entry.second->getMarkToDelete()) return false;
        takeOffLane(entry.second.get());
        return true;
    };
    // monsterOrder_ holds plain pointers, so it has to be rebuilt before anyone walks it again.
    if (std::erase_if(monsters_, sweep) > 0) refileMonsterOrder();
    std::erase_if(tempTraps_, sweep);
}

void RoadNode::refileMonsterOrder() {
    // Raised before the list is rebuilt, so a forEachMonster() that is under way stops using its
    // index into it.
    ++monstersChanged_;
    monsterOrder_.clear();
    for (const auto& [id, monster] : monsters_) monsterOrder_.emplace_back(id, monster.get());
}

void RoadNode::updateShadow() {
    for (const auto& [id, monster] : monsters_) {
        if (Sprite* shadow = monster->getShadow()) {
            // The height comes from the walk height and not from the unit's own y, so the shadow
            // stays on the ground: 0.5 gives 128 + 38.4 = 166.4.
            shadow->setPosition(monster->getPositionX() + monster->getShadowOffset(),
                                walkRange_.minY() + walkRange_.height * monster->getWalkHeight());
        }
    }
}

void RoadNode::takeOffLane(Monster* monster) {
    // The grid is picked by the unit's current team, as in addMonster(), so the team must be the
    // same at both calls. The shadow is a child of the road, not of the unit, and has to be
    // removed separately.
    getMonsterGrid(monster->getTeamID())->removeMonster(monster);
    removeChild(monster->getShadow());
    removeChild(monster);
}

void RoadNode::takeOffLane(Trap* trap) {
    // Null is expected here: placeBuilding() passes an empty place, and removeTempTrap() passes
    // the result of a failed search.
    if (!trap) return;
    TrapController::onRemoveTrap(trap);
    if (RoadLevelLayer* battle = RoadLevelLayer::shared()) battle->removeTowerIcon(trap->getID());
    removeChild(trap);
}

void RoadNode::addMonster(Monster* monster) {
    ObjRef<Monster>& entry = monsters_[monster->getID()];
    // With a duplicate id the unit already on the lane stays and the new one is not added.
    if (!softAssert(!entry, "the lane already has a unit with this id")) return;
    entry = monster;
    // The list must stay sorted by id like the map. With 3 and 7 on the lane, 9 is simply
    // appended, while 5 forces a rebuild to 3, 5, 7. Both ways raise the counter, since appending
    // can also move the list's storage.
    if (monsterOrder_.empty() || monsterOrder_.back().first < monster->getID()) {
        ++monstersChanged_;
        monsterOrder_.emplace_back(monster->getID(), monster);
    } else {
        refileMonsterOrder();
    }
    addChild(monster, getMonsterOrder(monster->getWalkHeight()));
    if (Sprite* shadow = monster->getShadow()) addChild(shadow, kShadowZ);
    getMonsterGrid(monster->getTeamID())->addMonster(monster);
}

void RoadNode::updateMonsterZOrder(Monster* monster) {
    if (monster) monster->setZOrder(getMonsterOrder(monster->getWalkHeight()));
}

Monster* RoadNode::findMonster(int id) const {
    return findIn(monsters_, id);
}

// Visits units in rising id order. The flat list is used as long as the set of units stays the
// same; once visit changes it, the walk goes on in the map from the next id. While standing at 5,
// a new unit 6 is still visited and a new unit 3 is not.
void RoadNode::forEachMonster(TeamType team, FunctionRef<void(Monster*)> visit) const {
    const unsigned changes = monstersChanged_;
    for (std::size_t index = 0; index < monsterOrder_.size(); ++index) {
        if (index + Monster::kWalkAhead < monsterOrder_.size())
            monsterOrder_[index + Monster::kWalkAhead].second->prefetchForWalk();
        // Copied, not referenced, because visit may rebuild the list and the id is still needed
        // afterwards.
        const auto [id, monster] = monsterOrder_[index];
        if (team == TT_Both || monster->getTeamID() == team) visit(monster);
        // Adding to the map leaves its iterators valid, but erasing the entry being visited would
        // not, so visit must mark units for deletion instead of removing them.
        if (monstersChanged_ == changes) continue;
        // Units added on the way are visited too, as the map would have them.
        for (auto entry = monsters_.upper_bound(id); entry != monsters_.end(); ++entry) {
            if (team == TT_Both || entry->second->getTeamID() == team) visit(entry->second.get());
        }
        return;
    }
}

int RoadNode::getAliveWaveMonsterNum(int wave) const {
    // Without this, kNone would count the units whose wave index is kNone.
    if (wave == Monster::kNone) return 0;
    return static_cast<int>(std::ranges::count_if(monsters_, [wave](const auto& entry) {
        return entry.second->getWaveIndex() == wave && !entry.second->isDead();
    }));
}

void RoadNode::addTrap(Trap* trap, const std::string& spotID, Vec2 position) {
    // Indexing creates an empty place for a new spot. A trap already there is replaced.
    placeBuilding(spotTraps_[spotID], trap);
    trap->setPosition(position);
}

void RoadNode::setStronghold(Trap* stronghold, TeamType team) {
    // Every team other than TT_Enemy ends up in the player's place.
    placeBuilding(team == TT_Enemy ? enemyStronghold_ : playerStronghold_, stronghold);
}

void RoadNode::placeBuilding(ObjRef<Trap>& place, Trap* building) {
    // The old building must leave the lane first, because the assignment drops this node's
    // reference to it.
    takeOffLane(place.get());
    place = building;
    addChild(building, kBuildingZ);
}

void RoadNode::addTempTrap(Trap* trap) {
    tempTraps_[trap->getID()] = trap;
    addChild(trap, kEffectZ);
}

void RoadNode::removeTempTrap(int trapID) {
    // An id that is not found makes both calls do nothing.
    takeOffLane(findIn(tempTraps_, trapID));
    tempTraps_.erase(trapID);
}

// Strongholds are left out, so a caller that wants them must also use forEachStronghold(). visit
// must not remove the trap it is given, as that would break the loop.
void RoadNode::forEachTrap(FunctionRef<void(Trap*)> visit) const {
    for (const auto& [spotID, trap] : spotTraps_) visit(trap);
    for (const auto& [id, trap] : tempTraps_) visit(trap);
}

void RoadNode::forEachStronghold(FunctionRef<void(Trap*)> visit) const {
    if (enemyStronghold_) visit(enemyStronghold_);
    if (playerStronghold_) visit(playerStronghold_);
}

Trap* RoadNode::findTrap(int id) const {
    Trap* found = nullptr;
    const auto match = [&](Trap* trap) {
        // The walk cannot be stopped early, so the first match is kept: traps on spots, then
        // temporary traps, then strongholds.
        if (!found && trap->getID() == id) found = trap;
    };
    forEachTrap(match);
    forEachStronghold(match);
    return found;
}

void RoadNode::resetStrongholdHealth(TeamType team, float now) {
    // Only the two sides have a stronghold; TT_Both ends in null and changes nothing.
    Trap* stronghold = team == TT_Player || team == TT_Enemy ? getStronghold(team) : nullptr;
    if (!stronghold) return;
    stronghold->setHealth(stronghold->getMaxHealth());
    stronghold->resetPart();
    TrapFSM::enterState(stronghold, TS_Waiting, now);
    stronghold->playAnimation(TrapAnimation::Injury);
}

bool RoadNode::isFoundationBuildTrap(const std::string& spotID) const {
    // Spots in strongholdSpots_ count as taken although spotTraps_ has no entry for them.
    return spotTraps_.contains(spotID) || strongholdSpots_.contains(spotID);
}

bool RoadNode::isTouchFoundation(Vec2 worldPoint, Vec2& outPosition, std::string& outID) const {
    return battleField_ && battleField_->isTouchFoundation(worldPoint, outPosition, outID);
}

void RoadNode::hideFoundation(const std::string& spotID) {
    if (battleField_) battleField_->hideFoundation(spotID);
}

void RoadNode::addMissingSkillBuildings() {
    if (battleField_) battleField_->placeSkillBuildings();
}

void RoadNode::addAutoDeadCallMonsterPos(int trapID, Vec2 position) {
    // A trap that has left the road since is ignored, and so is one whose getResotreEnergy()
    // yields zero.
    Trap* trap = findTrap(trapID);
    if (trap && trap->getResotreEnergy()) trap->getDeadCallInfo().addWaitToAutoCallPos(position);
}

void RoadNode::addAutoDeadCallMonster(Vec2 position, Trap* trap, float now) {
    const auto& undead = trap->getConfig()->undead;
    Monster* unit = MonsterController::createNpc(ConfigManager::shared()->getMonsterConfig(undead.autoCallMonsterName));
    // Returning here leaves the trap's counters as they were, since they change only once the unit
    // is on the lane.
    if (!unit) return;

    const float y = std::min(position.y, walkRange_.maxY());
    // Has to be set before addRaisedMonster(), where the draw order is taken from it. A y of 166.4
    // gives 0.5, and a y of 300 is first capped to 204.8 and gives 1.
    unit->setWalkHeight((y - walkRange_.minY()) / walkRange_.height);
    addRaisedMonster(unit, {position.x - kRaisedLeftOfCorpse, y}, undead.autoCallMonsterLevel, trap, now);
    unit->takeAutoDeadCallSpace();
    logLine("RoadNode::addAutoDeadCallMonster");

    // Moves one unit from the waiting count to the called count; releaseAutoDeadCallSpace() takes
    // it off the latter again.
    trap->getDeadCallInfo().addWaitToAutoNum(-1);
    trap->getDeadCallInfo().addAutoCallNum(1);
}

// Sets the unit up before it joins the lane, because addMonster() files it in the grid of its team
// at that moment. The state machine starts last, when the unit is already on the road.
void RoadNode::addRaisedMonster(Monster* unit, Vec2 position, int level, const Trap* trap, float now) {
    unit->setTeamID(TT_Player);
    unit->initHaemalStrand(*ResourceManager::shared(), level);
    unit->getContainer()->setRoad(this);
    unit->setPosition(position);
    unit->face(getTeamDirection(TT_Player));
    unit->setUpgradeID(unit->getConfig()->typeName);
    unit->setDeadCallTrapID(trap->getID());
    unit->setDeadCall(true);
    addMonster(unit);
    MonsterFSM::initState(unit);
    MonsterFSM::enterState(unit, MonsterState::DeadCallBorn, now);
}

void RoadNode::releaseAutoDeadCallSpace(int trapID) {
    // The trap may be gone before its unit, and then there is no count to correct.
    if (Trap* trap = findTrap(trapID)) trap->getDeadCallInfo().addAutoCallNum(-1);
}

void RoadNode::addManualDeadCallMonster(Trap* trap, float now) {
    InputCommand::addManualDeadCallMonster(now, trap);
}

void RoadNode::addBullet(Bullet* bullet) {
    bullets_.emplace_back(bullet);
    // Uses the same rows as the units, so a bullet mixes with them in depth: 38.4 pixels is half
    // the band and gives 15.
    addChild(bullet, getMonsterOrder(bullet->getRandomHeightPixel() / kWalkBandHeight));
}

// Steps each bullet through isFinished and drops those for which it returns true. Bullets added on
// the way go to the end and are stepped in the same pass.
void RoadNode::forEachBullet(FunctionRef<bool(Bullet*)> isFinished) {
    // By index, because a bullet's step may add another and so move the list.
    for (std::size_t index = 0; index < bullets_.size();) {
        Bullet* bullet = bullets_[index];
        if (isFinished(bullet)) {
            removeChild(bullet);
            // The next bullet slides into this index, so it is not advanced here.
            bullets_.erase(bullets_.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
}

void RoadNode::addStrongPoint(StrongPoint* point) {
    ObjRef<StrongPoint>& entry = strongPoints_[point->getIdx()];
    // On a duplicate index the new point replaces the old one, unlike in addMonster(), where the
    // first stays.
    if (!softAssert(!entry, "the lane already has a strong point with this index")) removeChild(entry);
    entry = point;
    addChild(point, kStrongPointZ);
}

void RoadNode::forStrongPoint(FunctionRef<void(StrongPoint*)> visit) const {
    for (const auto& [index, point] : strongPoints_) visit(point);
}

void RoadNode::addAutoRemoveNode(SkeletonWrapper* skeleton, Vec2 position, const std::string& animation) {
    if (!skeleton) return;
    // Hands the skeleton to oneShots_, which tick() asks to clear out what has finished.
    oneShots_.play(skeleton, animation);
    skeleton->setPosition(position);
    addChild(skeleton, kEffectZ);
}

void RoadNode::addFloatNumNode(const std::string& text, Vec2 position, Color3 color, bool driftRight) {
    HurtNumNode* number = HurtNumNode::create();
    if (!number) return;
    number->setLabelString(text, color);
    // Numbers filed here are the ones settleCrowd() later arranges.
    AutoRemoveManager::shared()->addFloatNumNode(number);
    addChild(number, kEffectZ);
    number->setPosition(position + kFloatNumLift);
    number->runShowAction(driftRight);
}

void RoadNode::addDropOutGoods(DropOutGoods* goods, Vec2 worldPoint) {
    addChild(goods, kEffectZ);
    goods->setPosition(convertToNodeSpace(worldPoint));
    AutoRemoveManager::shared()->addDropOutGoodsNode(goods);
}

bool RoadNode::isTouchDropOutGoods(Vec2 worldPoint, float now) {
    // Goods are placed in road coordinates by addDropOutGoods(), so the touch is converted the
    // same way before they are compared.
    return AutoRemoveManager::shared()->isTouchDropOutGoods(convertToNodeSpace(worldPoint), this, now);
}

}  // namespace lanehold
