/*
 * Advances a trap's charge, damage skin, barrack and gold mine on each tick, and answers who
 * stands in or guards a barrack. Guards and occupants are not kept in a list: each unit carries
 * barrack ids and a post number, and the counting functions walk the trap's teammates to read
 * them. A trap needs its config and its road before it is ticked. Panels and tower icons are
 * optional and are skipped when absent.
 */
#include "game/combat/TrapController.h"

#include <algorithm>
#include <string>

#include "game/battle/RoadLevelLayer.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapPart.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterConfig.h"
#include "game/config/TrapConfig.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Translation.h"
#include "game/core/Utility.h"
#include "game/hud/HUD.h"
#include "game/hud/InGameTowerIcon.h"
#include "game/hud/UIBarrack.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterFSM.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

/// A stronghold looks whole above the first share of its health, and ruined from the second down.
constexpr double kWholeShare = 0.8;
constexpr double kRuinedShare = 0.3;
/// The health stages that a stronghold's skin is named by.
constexpr int kWholeStage = 1;
constexpr int kDamagedStage = 2;
constexpr int kRuinedStage = 3;

// Later sections override earlier ones: an enabled buff beats an enabled undead section, which
// beats the manual time. The player's reduction then halves whichever was chosen.
float chargeTimeOf(const TrapConfig& config) {
    float seconds = config.manual.chargeTime;
    if (config.undead.bEnable) seconds = config.undead.chargeTime;
    if (config.buff.bEnable) seconds = config.buff.chargeTime;
    return PlayerInfo::shared()->isSkillCDReduce() ? seconds / 2 : seconds;
}

void charge(Trap* trap, float dt) {
    const float chargeTime = chargeTimeOf(*trap->getConfig());
    // Energy is a share from 0 to 1: with a charge time of 10 seconds, a tick of 0.5 adds 0.05. A
    // charge time of zero or less fills it at once, which also avoids dividing by zero.
    trap->setEnergy(chargeTime > 0 ? clampMinMax(trap->getEnergy() + dt / chargeTime, 0, 1) : 1);
    // The icon shows what is still missing, so energy 0.25 becomes 75.
    if (InGameTowerIcon* icon = findTowerIcon(trap)) icon->setProgressRate(100 - trap->getEnergy() * 100);
}

// Health exactly on a share belongs to the worse stage. With a maximum of 1000, 801 is whole, 800
// and 301 are damaged, and 300 is ruined.
int damageStage(int health, int maxHealth) {
    if (health > kWholeShare * maxHealth) return kWholeStage;
    return health > kRuinedShare * maxHealth ? kDamagedStage : kRuinedStage;
}

// Compares stages, not health, so the skin is swapped only when a boundary is crossed. The old
// health must be read before it is overwritten. It starts at 0, which counts as ruined, so a
// healthy stronghold whose old health was never set gets its skin on the first tick.
void showDamage(Trap* stronghold) {
    const int stage = damageStage(stronghold->getHealth(), stronghold->getMaxHealth());
    const int oldStage = damageStage(stronghold->getOldHealth(), stronghold->getMaxHealth());
    stronghold->setOldHealth(stronghold->getHealth());
    if (stage == oldStage) return;
    stronghold->setSkin(Translation::formatString(stronghold->getConfig()->spriteInfo.skin, std::to_string(stage)));
    // The slots go back to their setup pose after the skin is changed, so the pose is taken under
    // the new skin.
    stronghold->resetPart();
}

void showCount(const TrapCounter& counter, int count, int capacity) {
    UIBarrack* panel = counter.getUiNode();
    if (!panel) return;
    panel->setMaxNum(capacity);
    panel->setCurrentNum(count);
}

/// False when no position is free or the guard's rows are missing.
bool makeGuard(Trap* barrack, float now) {
    const auto& row = barrack->getConfig()->barrack;
    const int post = getEmptyPosInBarrack(barrack);
    // Nothing has been created yet, so the caller can simply try again on a later tick.
    if (post < 0) return false;
    Monster* guard = MonsterController::createNpc(ConfigManager::shared()->getMonsterConfig(row.guardName));
    if (!guard) return false;

    TrapContainer& lane = barrack->getContainer();
    guard->setTeamID(barrack->getTeamID());
    guard->getContainer()->setRoad(lane.getRoad());
    guard->initHaemalStrand(*ResourceManager::shared(), row.guardLevel);

    const Rect band = lane.getWalkRange();
    const Vec2 position = barrack->getPosition() + getPosInBarrack(barrack, post);
    // Stores the height as a share of the walkable band: with a band from 100 to 150, a y of 120
    // gives 0.4.
    guard->setWalkHeight((position.y - band.minY()) / band.height);
    // The cap keeps a guard whose post lies above the band on its upper edge.
    guard->setPosition(position.x, std::min(position.y, band.maxY()));
    guard->face(getTeamDirection(barrack->getTeamID()));

    // The two ids answer different questions: the first says where the unit is now, the second
    // whom it guards. Setting the second keeps the guard out of getMonsterNumInBarrack, and all
    // three values together mark its post as taken.
    guard->setCurrentBarrackID(barrack->getID());
    guard->setGuardBarrackID(barrack->getID());
    guard->setGuardBarrackPosIndex(post);
    guard->setUpgradeID(guard->getConfig()->typeName);
    MonsterFSM::initState(guard);
    MonsterFSM::enterState(guard, MonsterState::InBarrackStand, now);
    // The guard is handed over last, so the road receives a unit that already has its team,
    // position and state.
    lane.addGuard(guard);
    return true;
}

void runBarrack(Trap* trap, float now) {
    const auto& row = trap->getConfig()->barrack;
    BarrackInfo& barrack = trap->getBarrackInfo();
    // Recounted from the lane on every tick, so units that die or leave need no bookkeeping here.
    barrack.setCurContainNum(getMonsterNumInBarrack(trap));
    showCount(barrack, barrack.getCurContainNum(), barrack.getMaxContainNum());

    // Makes one guard at a time. The first tick that finds a shortage sets the end time, and a
    // tick strictly after it creates the guard: begun at 10 with a birth time of 5, it appears
    // after 15. If makeGuard fails, the flag stays set and each following tick tries again without
    // a new wait.
    if (getGuardNum(trap) >= row.guardNum) return;
    if (!barrack.getMakingGuard()) {
        barrack.setMakingGuard(true);
        barrack.setStartMakeGuardTime(now);
        barrack.setTimeToEndMakeGuard(now + row.guardBornTime);
    } else if (barrack.getTimeToEndMakeGuard() < now && makeGuard(trap, now)) {
        barrack.setMakingGuard(false);
    }
}

void runGoldMine(Trap* trap, float now) {
    const auto& row = trap->getConfig()->goldmine;
    GoldMineInfo& mine = trap->getGoldMineInfo();
    if (mine.nextPayoutTime < now) {
        // The next payout is counted from now, so a late tick pays once and does not catch up on
        // missed rounds.
        mine.nextPayoutTime = now + row.loopTime;
        // What exceeds the capacity is lost: 95 plus 10 with a capacity of 100 leaves 100.
        mine.money = std::min(mine.money + row.money, row.capacity);
    }
    showCount(mine, mine.money, row.capacity);
}

template <class Predicate>
int countTeammates(Trap* trap, Predicate matches) {
    int count = 0;
    trap->getContainer().forEachTeammate([&](Monster* unit) { count += matches(unit) ? 1 : 0; });
    return count;
}

}  // namespace

// Energy is restored only while the trap's restore flag is on. The other parts do not exclude one
// another, so a stronghold can also run a barrack or a mine.
void TrapController::tickTrap(float now, float dt, Trap* trap) {
    if (trap->getResotreEnergy()) charge(trap, dt);
    if (trap->getStronghold()) showDamage(trap);
    if (trap->getConfig()->barrack.bEnable) runBarrack(trap, now);
    if (trap->getConfig()->goldmine.bEnable) runGoldMine(trap, now);
}

void TrapController::onRemoveTrap(Trap* trap) {
    if (HUD* hud = HUD::shared()) hud->deleteTrapIcon(trap->getID());
}

// Counts guards by the barrack they belong to, wherever on the lane they stand, so one that has
// stepped out is not replaced.
int getGuardNum(Trap* barrack) {
    return countTeammates(barrack, [&](const Monster* unit) { return unit->getGuardBarrackID() == barrack->getID(); });
}

// Guards are left out, so they do not use up the barrack's capacity for other units.
int getMonsterNumInBarrack(Trap* barrack) {
    return countTeammates(barrack, [&](const Monster* unit) {
        return unit->getCurrentBarrackID() == barrack->getID() && unit->getGuardBarrackID() == Monster::kNone;
    });
}

// Returns the lowest free post, or -1 when all are taken. With 3 posts and guards standing at 0
// and 2, the answer is 1. A guard that is currently not in the barrack does not hold its post.
int getEmptyPosInBarrack(Trap* barrack) {
    for (int post = 0; post < barrack->getConfig()->barrack.guardNum; ++post) {
        const int standing = countTeammates(barrack, [&](const Monster* unit) {
            return unit->getCurrentBarrackID() == barrack->getID() && unit->getGuardBarrackID() == barrack->getID() &&
                   unit->getGuardBarrackPosIndex() == post;
        });
        if (standing == 0) return post;
    }
    return -1;
}

Vec2 getPosInBarrack(Trap* barrack, int position) {
    const std::string bone =
        Translation::formatString(barrack->getConfig()->barrack.guardPosition, std::to_string(position));
    Vec2 offset;
    // Every part is asked, so if several have the bone, the last one walked decides. The bone's
    // point is scaled by its part here and by the barrack at the end, giving an offset that
    // makeGuard adds to the barrack's position.
    barrack->forEachTrapPart([&](TrapPartSkeleton* part, bool) {
        Vec2 point;
        Vec2 direction;
        if (part->getSkeleton() && part->getSkeleton()->getBonePoint(bone, point, direction))
            offset = point * part->getScale();
    });
    return offset * barrack->getScale();
}

// Null when no battle layer exists, so callers must check the result as charge does.
InGameTowerIcon* findTowerIcon(const Trap* trap) {
    RoadLevelLayer* battle = RoadLevelLayer::shared();
    return battle ? battle->findTowerIcon(trap->getID()) : nullptr;
}

}  // namespace lanehold
