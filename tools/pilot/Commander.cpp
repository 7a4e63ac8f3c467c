/*
 * Fights a battle one touch at a time: act() takes a fresh reading of where both sides stand, then
 * tries its deeds in order of urgency until one answers that it took the turn. The deeds judge by
 * that reading, so readLines() has to run before them. What they decide ends in tap() or drag(),
 * which wait for the hand, touch, and note the frame that the next wait counts from. The tallies
 * of summons, sap and builds last the commander's lifetime and hold later turns to the limits in
 * the tactics.
 */
#include "pilot/Commander.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/InputCommand.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/DropOutGoods.h"
#include "game/combat/Trap.h"
#include "game/config/ConfigManager.h"
#include "game/config/FoundationConfig.h"
#include "game/config/MonsterConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/SkillConfig.h"
#include "game/config/Tile.h"
#include "game/config/TrapConfig.h"
#include "game/config/TrapUpgradeCfg.h"
#include "game/core/Utility.h"
#include "game/hud/BuildSelectRing.h"
#include "game/hud/HUD.h"
#include "game/hud/InGameTowerIcon.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/SoldierCard.h"
#include "game/hud/TransmitBelt.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/StarEvaluationDataController.h"
#include "game/upgrades/UpgradeLine.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"

namespace lanehold {
namespace {

/// Only x counts in aiming, and nothing else that takes a touch lies at this height.
constexpr float kAimY = 300;
/// The share of the view, on either side of its middle, that counts as well in view.
constexpr float kCentralShare = 0.3f;
// Four judgements share this distance: a threatened camp, the front when no friend stands, a calm
// gate and a hero who lags behind. Changing it moves them all.
constexpr float kThreatDistance = 7 * kTile;
constexpr float kBrawlReach = 2.5f * kTile;
// This many friends make a brawl and this many enemies are worth a sweep of fire; barTheWay() is
// content with one fewer.
constexpr int kCrowd = 3;
// Kept a little under 1, so a charge that rounding leaves just short of full still counts.
constexpr float kFullCharge = 0.995f;
// With a capacity of 100, a well holding 50 is left alone and one holding 70 is tapped.
constexpr float kWellWorthEmptying = 0.6f;
constexpr float kHeroWounded = 0.3f;
// Caps a single hold of the walk button, so a long walk is split over turns and the post is worked
// out anew between them.
constexpr float kLongestHeroWalk = 0.6f;
/// One building goes up for so much sap spent.
constexpr int kSapBetweenBuilds = 250;
/// A building's touch area is looked for this high above its foot, in steps of a quarter tile.
constexpr float kHighestTouch = 3 * kTile;
/// A friend below this share of its health is worth healing.
constexpr float kWoundedFriend = 0.6f;
/// The ring opens with a short animation before its offers take a tap.
constexpr float kRingOpening = 0.4f;
/// How long the finger takes to sweep the fire across a crowd.
constexpr float kFireSweepSeconds = 0.8f;
/// A fit hero stops this far short of the enemy line; a wounded one falls back this far behind the front.
constexpr float kHeroStandOff = 0.8f * kTile;
constexpr float kHeroFallBack = 3 * kTile;

// The order matters: build() picks the entry at the trap's index less one, so index 1 is
// "onUpTrapUp".
constexpr std::array kRingHandlers{"onUpTrapUp", "onLeftTrapUp", "onRightTrapUp"};
// Indexed by the hero's skill slot, starting from 0.
constexpr std::array kSkillHandlers{"btnSkill1Selector", "btnSkill2Selector", "btnSkill3Selector"};

int sap() {
    return BattleLevelDataManager::shared()->getPlayerBattleData()->getBattleRes();
}

// The answer holds only for the present scroll, so call it after lookAt(), not before.
float screenX(float laneX) {
    return lane().convertToWorldSpace({laneX, 0}).x;
}

bool isOnScreen(Vec2 point) {
    return Rect::at({}, winSize()).contains(point);
}

// A hand-picked team is read from the chosen list, otherwise the slot indexes the config. A slot
// with nothing in it gives an empty name.
std::string typeInSlot(int slot) {
    const std::vector<std::string>& chosen = battle().getRoadSeletedSoldier();
    if (battle().isHandSelect()) return slot < std::ssize(chosen) ? chosen[slot] : "";
    const MonsterIndexConfig* type = ConfigManager::shared()->getMonsterIndexConfig(slot);
    return type ? type->typeName : "";
}

/// The one nearest the camp.
std::optional<Vec2> findFreeSpot() {
    const std::vector<FoundationItem> spots = freeSpots();
    // std::ranges::min must not be given an empty range.
    if (spots.empty()) return std::nullopt;
    return std::ranges::min(spots, {}, [](const FoundationItem& spot) { return spot.pos.x; }).pos;
}

/// Nothing while the ring does not offer it.
std::optional<int> ringPriceOf(const std::string& kind) {
    // Serves as both price and availability test: an unknown kind or a line whose first level is
    // locked has no price, and spendSap() passes over it.
    const std::optional<UpgradeLine> line = UpgradeLine::ofTrap(kind);
    if (!line || line->isFirstLevelLocked()) return std::nullopt;
    return ConfigManager::shared()->getTrapUpgradeAttr(kind, line->level())->buyPrice;
}

/// In the building's own space.
std::optional<Vec2> findTouchPoint(const Trap& building) {
    // Tries 0.5, 0.75, 1 tile and so on, and takes the lowest height that the "touch" box
    // contains.
    for (float y = kTile / 2; y < kHighestTouch; y += kTile / 4) {
        if (building.isPointInBoundingBox({0, y}, "touch")) return Vec2{0, y};
    }
    return std::nullopt;
}

// It does not matter which icon is drawn on top: two icons sharing one centre cover each other, so
// neither is tapped as an icon.
bool isIconCovered(const InGameTowerIcon& icon) {
    const Vec2 centre = centreOf(icon);
    bool covered = false;
    lane().forEachTrap([&](const Trap* trap) {
        const InGameTowerIcon* other = battle().findTowerIcon(trap->getID());
        covered |= other && other != &icon && other->containsWorldPoint(centre);
    });
    return covered;
}

bool isFullWell(Trap& building) {
    const auto& well = building.getConfig()->goldmine;
    const int stored = building.getGoldMineInfo().money;
    // The test for more than 0 keeps an empty well with a capacity of 0 from passing as full.
    return well.bEnable && stored > 0 && stored >= well.capacity;
}

// A unit level with the hero counts as ahead, one exactly at the reach does not.
bool hasWoundedFriendAhead(const Monster& hero, float reach) {
    bool found = false;
    lane().forEachMonster(TT_Player, [&](const Monster* unit) {
        const float ahead = unit->getPositionX() - hero.getPositionX();
        found |= !unit->isDead() && ahead >= 0 && ahead < reach && unit->getHealthPercent() < kWoundedFriend;
    });
    return found;
}

}  // namespace

// The pilot is held by reference and must outlive the commander; the tactics and the watcher are
// its own.
Commander::Commander(Pilot& pilot, Tactics tactics, Watcher watcher)
    : pilot_(pilot), tactics_(std::move(tactics)), watcher_(std::move(watcher)) {}

void Commander::act() {
    // Leaves the frame alone rather than waiting, so the caller keeps control while the hand
    // rests.
    if (!isHandReady()) return;
    readLines();
    // An unfinished star moves its deed to the head of the queue. Once the goal is met, the same
    // deed falls back to its place in the list below.
    if (isChasing(tactics_.heroStar) && (castHeroSkill() || steerHero())) return;
    if (isChasing(tactics_.pickUpStar) && !isCampThreatened() && pickUpDrop()) return;
    // The order is the priority. Following the front comes last because it only moves the camera.
    for (const auto deed :
         {&Commander::emptyFullWell, &Commander::playCard, &Commander::spendSap, &Commander::workBuildings,
          &Commander::castHeroSkill, &Commander::pickUpDrop, &Commander::steerHero, &Commander::followFront}) {
        if ((this->*deed)()) return;
    }
}

bool Commander::isChasing(int star) {
    const StarEvaluationDataController& stars = *StarEvaluationDataController::shared();
    // The test for no star comes first, so the controller is never asked about kNoStar. Progress
    // of 2 towards a goal of 3 is still chased; 3 is not.
    return star != Tactics::kNoStar && stars.getCurProgress(star) < stars.getGoal(star);
}

// The hand

bool Commander::isHandReady() const {
    // A pace of zero or less means no rest at all, and the first touch never waits.
    if (tactics_.secondsPerTouch <= 0 || !lastTouchFrame_) return true;
    return static_cast<float>(Director::shared().frameCount() - *lastTouchFrame_) * Pilot::kFrameTime >=
           tactics_.secondsPerTouch;
}

void Commander::noteTouch() {
    lastTouchFrame_ = Director::shared().frameCount();
}

// Steps the game until the pause is over, so the battle moves on meanwhile. That is why callers
// such as tapBuilding() ask afterwards whether it still runs.
void Commander::rest() {
    while (!isHandReady()) pilot_.step();
}

void Commander::tap(Vec2 point) {
    rest();
    pilot_.tap(point);
    noteTouch();
}

void Commander::drag(Vec2 from, Vec2 to, float seconds) {
    rest();
    pilot_.drag(from, to, seconds);
    // Noted after the drag returns, so the rest counts from the end of the drag, not its start.
    noteTouch();
}

// Reading the lane

void Commander::readLines() {
    lines_ = {};
    lane().forEachMonster(TT_Both, [this](const Monster* unit) {
        // Units under user control are left out because steerHero() takes the hero's post from the
        // front: counted in, he would be chasing his own position.
        if (unit->isDead() || unit->getCarrer() == kObstacleCareer || unit->getConfig()->bUserControl) return;
        (unit->getTeamID() == TT_Player ? lines_.friends : lines_.enemies).push_back(unit->getPositionX());
    });
    // Sorting is a promise to the rest of the class: friends.back() is the foremost friend and
    // enemies.front() the enemy nearest the camp.
    std::ranges::sort(lines_.friends);
    std::ranges::sort(lines_.enemies);

    const float vanguard = lines_.friends.empty() ? levelRow().leftBornPoint + kThreatDistance : lines_.friends.back();
    // With the foremost friend at 14 tiles, an enemy at 20 leaves the front at 14, while one that
    // has broken through to 12 pulls it back to 12.
    lines_.front = lines_.enemies.empty() ? vanguard : std::min(vanguard, lines_.enemies.front());
}

// Looks both ways and leaves out the edge, so a reach of 2.5 tiles covers a stretch of 5.
int Commander::countEnemiesNear(float x, float reach) const {
    return static_cast<int>(std::ranges::count_if(lines_.enemies, [=](float at) { return std::abs(at - x) < reach; }));
}

bool Commander::isCampThreatened() const {
    return countEnemiesNear(levelRow().leftBornPoint, kThreatDistance) > 0;
}

// Sap

bool Commander::playCard() {
    // The limit on summons is shared with spendSap() through summons_.
    if (!isCardLevel() || summons_ >= tactics_.mostSummons) return false;
    const TransmitBelt& belt = *LevelScene::shared()->getTb();
    for (const SoldierCard* card : belt.getCards()) {
        const std::string& type = ConfigManager::shared()->getMonsterConfig(card->getEnemy()->name)->typeName;
        const Vec2 point = belt.convertToWorldSpace(card->getPosition());
        // On a full belt any card will do, so unwanted ones cannot block it for good.
        const bool wanted = isInArray(tactics_.soldiers, type) || belt.getCardNum() >= TransmitBelt::kCapacity;
        if (!wanted || !isOnScreen(point)) continue;
        tap(point);
        ++summons_;
        return true;
    }
    return false;
}

// The sap is shared out evenly, so it is worth waiting for the type that has had least.
std::optional<Commander::Summon> Commander::chooseSummon() const {
    // Stays empty on a card level, where the loop does not run at all.
    std::optional<Summon> choice;
    int leastSpent = 0;
    for (int slot = 0; slot < MonsterBar::kSlotCount && !isCardLevel(); ++slot) {
        const MonsterBar::BuildInfo& offer = MonsterBar::shared()->getSlot(slot);
        const std::string type = typeInSlot(slot);
        if (offer.locked || offer.forbidden || offer.progress < 1 || !isInArray(tactics_.soldiers, type)) continue;

        // Looked up without operator[], which would add an entry and is not allowed in a const
        // method.
        const int spent = sapSpentOn_.contains(type) ? sapSpentOn_.at(type) : 0;
        // With 300 spent on one type and 120 on another, the second wins. On a tie the earlier
        // slot stays.
        if (choice && spent >= leastSpent) continue;
        choice = Summon{slot, type, offer.cost};
        leastSpent = spent;
    }
    return choice;
}

// Builds go up in the order of the list, and nextBuild_ only moves forward, so a kind that is not
// on offer when its turn comes is skipped for good.
bool Commander::spendSap() {
    const std::vector<std::string>& builds = tactics_.ringBuilds;
    while (nextBuild_ < builds.size() && !ringPriceOf(builds[nextBuild_])) ++nextBuild_;

    const std::optional<Summon> summon = chooseSummon();
    // The build at index 2 waits for 500 sap spent, the one at index 0 for none. With nothing to
    // summon, a build is due whatever was spent, even under threat.
    const bool buildIsDue =
        !summon || (!isCampThreatened() && std::cmp_greater_equal(sapSpent_, nextBuild_ * kSapBetweenBuilds));
    const std::optional<Vec2> spot = nextBuild_ < builds.size() && buildIsDue ? findFreeSpot() : std::nullopt;
    if (spot) {
        // Gives up the turn instead of summoning, so that the sap can gather for the building. The
        // price is there, since the loop above stopped at a kind that has one.
        if (sap() < *ringPriceOf(builds[nextBuild_])) return false;
        build(builds[nextBuild_], *spot);
        return true;
    }
    // The chosen type may not be ready yet; waiting for it keeps the shares even.
    if (!summon || !MonsterBar::shared()->isComplete(summon->slot)) return false;
    // With 900 spent and a limit of 1000, a unit costing 150 is refused. Only summons are held to
    // this limit, though builds count towards it.
    if (summons_ >= tactics_.mostSummons || sapSpent_ + summon->price > tactics_.mostSap) return false;
    tap(MonsterBar::shared()->getSlotPos(summon->slot));
    sapSpentOn_[summon->type] += summon->price;
    sapSpent_ += summon->price;
    ++summons_;
    return true;
}

void Commander::build(const std::string& kind, Vec2 spot) {
    // The camera goes first, because the spot's place on the screen depends on the scroll.
    lookAt(spot.x);
    tap(lane().convertToWorldSpace(spot));
    BuildSelectRing* ring = BuildSelectRing::shared();
    // No ring means nothing was bought; nextBuild_ stays put, so a later turn tries again.
    if (!ring->isVisible()) return;

    pilot_.run(kRingOpening);
    notify(watcher_, Moment::Ring);
    const Button* offer = findButton(kRingHandlers.at(ConfigManager::shared()->getTrapIdx(kind) - 1), ring);
    // The battle may have ended while the ring was opening.
    if (!offer || !battle().isInGame()) return;
    tap(centreOf(*offer));
    tap(centreOf(*offer));
    pilot_.runUntil([ring] { return !ring->isVisible(); }, 1);
    // The caller passed the free spot nearest the camp. If that is still the nearest one, nothing
    // stands there, and the build is neither counted nor skipped.
    if (findFreeSpot() == spot) return;
    ++nextBuild_;
    sapSpent_ += *ringPriceOf(kind);
}

bool Commander::pickUpDrop() {
    for (Node* child : lane().getChildren()) {
        const auto* drop = dynamic_cast<DropOutGoods*>(child);
        // A drop that is not at its full scale of 1 is left for a later turn.
        if (!drop || !drop->getCanTouch() || drop->getScale() != 1) continue;
        const Vec2 point = lane().convertToWorldSpace(drop->getTouchBox().center());
        if (!isOnScreen(point)) continue;
        tap(point);
        return true;
    }
    return false;
}

// Buildings

bool Commander::workBuildings() {
    // The buildings are gathered first and worked afterwards, since a tap can step the game, which
    // should not happen inside the walk over the traps.
    std::vector<ObjRef<Trap>> buildings;
    lane().forEachTrap([&](Trap* trap) {
        if (trap->getTeamID() == TT_Player && !trap->getTemp()) buildings.emplace_back(trap);
    });
    // Stops at the first building that takes the turn, so one is worked per turn.
    return std::ranges::any_of(buildings, [this](Trap* building) { return work(*building); });
}

// A full well fills no further, so it comes before anything that can wait a moment; one that a touch does not empty
// (a drop floating over it takes the tap first) waits its turn among the other buildings.
bool Commander::emptyFullWell() {
    std::vector<ObjRef<Trap>> wells;
    lane().forEachTrap([&](Trap* trap) {
        if (trap->getTeamID() == TT_Player && isFullWell(*trap) && !isInArray(deafWells_, trap->getID()))
            wells.emplace_back(trap);
    });
    for (Trap* well : wells) {
        if (!tapBuilding(*well)) continue;
        // Still full after the tap: the well goes on the list and is never taken off it.
        if (isFullWell(*well)) deafWells_.push_back(well->getID());
        return true;
    }
    return false;
}

// The first matching kind decides, so the order of the tests matters. Wells and barracks come
// before the charge test because they do not depend on it.
bool Commander::work(Trap& building) {
    const TrapConfig& row = *building.getConfig();
    if (row.goldmine.bEnable) {
        const auto stored = static_cast<float>(building.getGoldMineInfo().money);
        return stored >= kWellWorthEmptying * static_cast<float>(row.goldmine.capacity) && tapBuilding(building);
    }
    if (row.barrack.bEnable) return tendGate(building);
    // Also guards what follows: sweepWithFire() and barTheWay() both need at least one enemy.
    if (building.getEnergy() < kFullCharge || lines_.enemies.empty()) return false;
    if (row.manual.bEnable) return sweepWithFire(building);
    if (row.undead.bEnable) return barTheWay(building);

    const bool isBrawl = std::ssize(lines_.friends) >= kCrowd && countEnemiesNear(lines_.front, kBrawlReach) > 0;
    return row.buff.bEnable && isBrawl && tapBuilding(building);
}

bool Commander::sweepWithFire(Trap& building) {
    // Each enemy counts its neighbours within a tile, itself included, and a tie goes to the one
    // nearest the camp. Enemies at 10, 10.5 and 12 tiles count 2, 2 and 1, so 10 is chosen; all
    // three lie within 2.5 tiles of it, which makes a crowd.
    const float thickest = std::ranges::max(lines_.enemies, {}, [this](float x) { return countEnemiesNear(x, kTile); });
    if (countEnemiesNear(thickest, kBrawlReach) < kCrowd && !isCampThreatened()) return false;
    if (!tapBuilding(building)) return false;

    lookAt(thickest);
    // Sweeps from half a tile beyond the thickest point back towards the camp.
    drag({screenX(thickest + kTile / 2), kAimY}, {screenX(thickest - kTile / 2), kAimY}, kFireSweepSeconds);
    return true;
}

bool Commander::barTheWay(Trap& building) {
    const float leader = lines_.enemies.front();
    const bool isClosing = isCampThreatened() || countEnemiesNear(lines_.front, kBrawlReach) >= kCrowd - 1;
    if (!isClosing || !tapBuilding(building)) return false;

    lookAt(leader);
    // Aims half a tile on the camp's side of the leading enemy, in its path.
    tap({screenX(leader - kTile / 2), kAimY});
    return true;
}

// A barrack holds back those who pass it: once it is full they are let out together, and it opens again behind them.
bool Commander::tendGate(Trap& barrack) {
    const BarrackInfo& gate = barrack.getBarrackInfo();
    if (gate.getAlart() || barrack.getState() == TS_Closing) return false;
    const bool isCalm = lines_.enemies.empty() || lines_.enemies.front() > barrack.getPositionX() + kThreatDistance;
    const bool isOutnumbered = lines_.enemies.size() > lines_.friends.size();
    // An open gate is tapped only when full. A closed one needs calm and more enemies than
    // friends: 4 against 3 will do, 3 against 3 will not, and an empty lane never does.
    return (gate.getOpen() ? gate.isFull() : isCalm && isOutnumbered) && tapBuilding(barrack);
}

// The buildings beyond the row's places share one icon spot, where a tap reaches only one of them, so a building whose
// icon lies in a pile is tapped on the lane, where a person sees it.
bool Commander::tapBuilding(Trap& building) {
    const InGameTowerIcon* icon = battle().findTowerIcon(building.getID());
    // A locked icon rules out the tap on the lane as well.
    if (icon && icon->isLocked()) return false;
    if (icon && isOnScreen(centreOf(*icon)) && !isIconCovered(*icon)) {
        tap(centreOf(*icon));
    } else if (const std::optional<Vec2> point = findTouchPoint(building)) {
        lookAt(building.getPositionX());
        tap(building.convertToWorldSpace(*point));
    } else {
        return false;
    }
    // False when the battle ended during the tap, so that the caller does not go on to aim.
    return battle().isInGame();
}

// The hero

bool Commander::castHeroSkill() {
    const Monster* hero = findHero(&lane());
    if (!hero || hero->isDead()) return false;

    const float x = hero->getPositionX();
    for (int slot = 0; slot < hero->getNumSkill(); ++slot) {
        const Skill& skill = hero->getSkill(slot);
        // A slot that is empty or not ready is passed over without shifting the others, which
        // keeps slot and button in step.
        if (!skill.config || skill.readyTime >= battle().getCurTime()) continue;

        // The rule for skills of neither kind below: a fit hero more than 7 tiles behind the
        // front.
        bool hasUse = lines_.front - x > kThreatDistance && hero->getHealthPercent() > kHeroWounded;
        // Centred a tile ahead with a reach of one tile, this counts enemies up to 2 tiles in
        // front of him.
        if (skill.configAs<SkillBigHit>()) hasUse = countEnemiesNear(x + kTile, kTile) > 0;
        if (const auto* heal = skill.configAs<SkillAddHealthConfig>())
            hasUse = hasWoundedFriendAhead(*hero, heal->distance * kTile);
        const Button* button = hasUse ? findButton(kSkillHandlers.at(slot), &battle()) : nullptr;
        if (!button) continue;
        tap(centreOf(*button));
        pilot_.run(0.5f);
        return true;
    }
    return false;
}

// He fights in the front rank while he is fit, and keeps behind it when he is not.
bool Commander::steerHero() {
    const Monster* hero = findHero(&lane());
    if (!hero || hero->isDead()) return false;

    const bool isFit = hero->getHealthPercent() > kHeroWounded;
    const bool isEngaged = countEnemiesNear(lines_.front, kBrawlReach) > 0;
    // With the leading enemy and the front both at 20 tiles, a fit hero goes to 19.2 and a wounded
    // one to 17. Being engaged implies an enemy, so enemies.front() exists.
    const float post =
        isFit ? (isEngaged ? lines_.enemies.front() - kHeroStandOff : lines_.front) : lines_.front - kHeroFallBack;
    const float distance = std::max(post, levelRow().leftBornPoint) - hero->getPositionX();
    // Within a quarter tile he stays put, which stops him from pacing to and fro and leaves the
    // turn to the camera.
    if (std::abs(distance) < kTile / 4) return false;

    const Button* button = findButton(distance > 0 ? "btnRightSelector" : "btnLeftSelector", &battle());
    if (!button) return false;
    // At a walk speed of 2, one tile takes a hold of 0.5 seconds; three tiles would take 1.5 and
    // are cut to 0.6.
    const float seconds = std::abs(distance) / (hero->getConfig()->walkSpeed * kTile);
    // A drag that starts and ends at one point is a hold.
    drag(centreOf(*button), centreOf(*button), std::min(seconds, kLongestHeroWalk));
    return true;
}

// The camera

bool Commander::followFront() {
    return lookAt(lines_.front + kTile);
}

bool Commander::lookAt(float laneX) {
    const float width = winSize().width;
    const float travel = static_cast<float>(lane().getMaxLength()) - width;
    // Centres the view on the point without leaving the lane. The lane must be at least as long as
    // the view is wide, or the clamp has no valid range.
    const float wanted = std::clamp(laneX - width / 2, 0.0f, travel);
    // The lane's x is the negative of the scroll, hence the sum. In a view 1000 wide, a wanted
    // scroll of 1100 against a present 1000 is off by 100, under the 150 allowed, so no tap is
    // spent.
    if (std::abs(wanted + lane().getPositionX()) < kCentralShare * width / 2) return false;
    tap(HUD::shared()->getRadarPoint(wanted / travel));
    return true;
}

}  // namespace lanehold
