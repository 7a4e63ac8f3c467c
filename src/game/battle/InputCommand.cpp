/*
 * Carries out the player's actions in battle: building traps, summoning units, tapping traps and
 * steering the hero. createTrap makes a bare trap, and its caller adds road, team and state
 * machine, as buildTrap does. Summoned units go through sendPlayerUnit, which puts them on the
 * road walking. Taps and hero orders become state changes in TrapFSM or MonsterFSM, or direct
 * changes to gate, gold and charge. Hero orders take the road and the time from the shared
 * RoadLevelLayer, so they need a running battle.
 */
#include "game/battle/InputCommand.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/SpecialEffect.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapFSM.h"
#include "game/combat/TrapPart.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/Tile.h"
#include "game/config/TrapConfig.h"
#include "game/core/FakeRandom.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Utility.h"
#include "game/hud/UIBarrack.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterFSM.h"
#include "game/monsters/MonsterManager.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/UIManager.h"

namespace lanehold {
namespace {

// The comparison is strictly greater: a charge of 0.995 is enough, 0.98 is not.
constexpr double kChargeNeeded = 0.99;
constexpr Vec2 kGoldNumberLift{0, 100};
constexpr float kReducedCooldown = 0.5f;
constexpr float kFarRow = 1;

bool isCharged(const Trap* trap) {
    return static_cast<double>(trap->getEnergy()) > kChargeNeeded;
}

TrapPartSkeleton* createTrapPart(ResourceManager* resources, const TrapConfig& config) {
    const auto& looks = config.spriteInfo;
    TrapPartSkeleton* part = TrapPartSkeleton::create();
    for (std::size_t index = 0; index < kTrapAnimationCount; ++index) {
        // The index doubles as the enum value, so the entries of animates must follow the order of
        // TrapAnimation.
        part->addAnimation(static_cast<TrapAnimation>(index), looks.animates[index]);
    }
    // If no skeleton can be made, the part goes without one but is still scaled and returned.
    if (SkeletonWrapper* skeleton = SkeletonWrapper::createWithFile(resources->getSkeletonData(looks.file, true))) {
        skeleton->setPosition(looks.position * kTile);
        skeleton->setAnimationSpeed(looks.speed);
        if (!looks.skin.empty()) skeleton->setSkin(looks.skin);
        skeleton->setSlotsToSetupPose();
        part->setSkeleton(skeleton);
    }
    part->setScale(looks.scale);
    return part;
}

// Asks the trap for its bone "ui", so createTrap adds the trap part before calling this. If the
// panel fails to load, the counter gets no node, which is why flipGate tests for one.
void addCounterPanel(const Trap* trap, TrapCounter& counter) {
    auto* panel = UIManager::shared()->load<UIBarrack>("ccb/Barrack.ccbi");
    if (!panel) return;
    counter.setUiNode(panel);
    Vec2 point;
    Vec2 direction;
    trap->getBonePoint("ui", point, direction);
    panel->setPosition(point);
}

/// A unit of the player's that walks in from the left born point; null when its rows are missing.
Monster* sendPlayerUnit(float now, int monsterIdx, int level, RoadNode* road) {
    Monster* unit = MonsterController::createMonster(monsterIdx, level, ConfigManager::shared(),
                                                     ResourceManager::shared(), TT_Player);
    if (!unit) return nullptr;
    // Road and position are set before the unit joins the lane, and initState prepares its state
    // machine before the first real state, Walk, is entered.
    unit->getContainer()->setRoad(road);
    unit->placeOnRow(levelRow().leftBornPoint);
    road->addMonster(unit);
    MonsterFSM::initState(unit);
    MonsterFSM::enterState(unit, MonsterState::Walk, now);
    return unit;
}

// Here level counts from 0, so level 0 reads row 1. If the type, its upgrades or the row is
// missing, a summon brings one unit.
int unitsPerSummon(int monsterIdx, int level) {
    ConfigManager* configs = ConfigManager::shared();
    const auto* type = configs->getMonsterIndexConfig(monsterIdx);
    const auto* upgrades = type ? configs->getMonsterUpgradeConfig(type->typeName) : nullptr;
    // The rows count from 1.
    const auto* row = upgrades ? upgrades->getConfig(level + 1) : nullptr;
    return row ? row->buildNumOnce : 1;
}

void flipGate(float now, Trap* trap) {
    BarrackInfo& barrack = trap->getBarrackInfo();
    barrack.setOpen(!barrack.getOpen());
    if (UIBarrack* panel = barrack.getUiNode()) panel->setOpen(barrack.getOpen());
    // Closing is a state for a barrack that still holds units; an empty one just has its gate
    // flipped.
    if (!barrack.getOpen() && barrack.getCurContainNum() > 0) TrapFSM::enterState(trap, TS_Closing, now);
}

void collectGold(Trap* trap) {
    // A reference into the trap's own store, so setting it to 0 at the end empties the mine. That
    // has to stay after the payout and the floating number, which both read it.
    int& gold = trap->getGoldMineInfo().money;
    if (gold <= 0) return;
    BattleLevelDataManager::shared()->addBattleResource(static_cast<float>(gold));
    trap->getContainer().getRoad()->addFloatNumNode(std::to_string(gold), trap->getPosition() + kGoldNumberLift,
                                                    kYellow, true);
    gold = 0;
}

void castBuff(float now, Trap* trap) {
    const auto& buff = trap->getConfig()->buff;
    if (const AttachEffect* effect = ConfigManager::shared()->getAttachEffect(buff.manualEffect)) {
        trap->getContainer().forEachTeammate([&](Monster* unit) {
            if (isInArray(buff.career, unit->getCarrer())) attachTrapEffect(now, trap, unit, effect);
        });
    }
    // The charge is spent even when the effect is missing or no teammate has a matching career.
    trap->setEnergy(0);
}

/// The hero, unless it is on its way out and would be brought back by an order.
Monster* findObedientHero() {
    Monster* hero = findHero(RoadLevelLayer::shared()->getRoad());
    return hero && !hero->isDeadOrEscaping() ? hero : nullptr;
}

void moveHero(MonsterState move) {
    // Without a hero that can take orders, the move is dropped.
    if (Monster* hero = findObedientHero()) MonsterFSM::enterState(hero, move, RoadLevelLayer::shared()->getCurTime());
}

}  // namespace

Monster* findHero(RoadNode* road) {
    Monster* hero = nullptr;
    if (!road) return hero;
    // There is no early exit, so the last match visited wins. That is the newest unit as long as
    // the road visits units in the order they were added.
    road->forEachMonster(TT_Player, [&](Monster* unit) {
        if (unit->getConfig()->bUserControl) hero = unit;
    });
    return hero;
}

Trap* InputCommand::createTrap(ResourceManager* resources, const TrapConfig* config, bool /*unused*/) {
    if (!config) return nullptr;
    Trap* trap = Trap::create();
    trap->setConfig(config);
    trap->addTrapPart(createTrapPart(resources, *config), false);
    // Taken after the null check, so a missing configuration uses up no id.
    trap->setID(maxTrapID++);
    trap->setMaxHealth(config->health);
    trap->setHealth(config->health);
    if (config->barrack.bEnable) addCounterPanel(trap, trap->getBarrackInfo());
    if (config->goldmine.bEnable) addCounterPanel(trap, trap->getGoldMineInfo());
    return trap;
}

Trap* InputCommand::buildTrap(const TrapConfig* config, RoadNode* road, const std::string& spotID, Vec2 position,
                              TeamType team) {
    // A missing road is treated like a missing configuration: the result is null and nothing is
    // registered.
    Trap* trap = road ? createTrap(ResourceManager::shared(), config) : nullptr;
    if (!trap) return nullptr;
    trap->getContainer().setRoad(road);
    trap->reset();
    trap->setTeamID(team);
    TrapFSM::initState(trap);
    road->addTrap(trap, spotID, position);
    return trap;
}

bool InputCommand::buildMonster(float now, int monsterIdx, int slot, RoadNode* road) {
    const int level = BattleLevelDataManager::shared()->getPlayerBattleData()->getMonsterLevel(monsterIdx);
    const Monster* last = nullptr;
    for (int left = unitsPerSummon(monsterIdx, level); left > 0; --left) {
        last = sendPlayerUnit(now, monsterIdx, level, road);
    }
    if (!last) return false;

    const float share = PlayerInfo::shared()->isBuildMonsterCDReduce() ? kReducedCooldown : 1;
    // One cooldown covers the whole group, however many units it brought. With a time of 10 and
    // now at 20 it ends at 30, or at 25 when the reduction applies.
    MonsterManager::shared()->startBuild(slot, now, now + last->getUpgradeConfig()->time * share);
    return true;
}

void InputCommand::buildExtraMonster(float now, int monsterIdx, int level, int count, RoadNode* road) {
    for (int sent = 0; sent < count; ++sent) sendPlayerUnit(now, monsterIdx, level, road);
}

// The result tells the caller whether to start aiming, not whether the tap did something: flipping
// a gate, collecting gold and casting a buff all return false.
bool InputCommand::touchTrap(float now, Trap* trap, int touchKind) {
    if (touchKind != TK_Body) return false;
    const TrapConfig& config = *trap->getConfig();
    // Aiming comes first and returns, so the tap that starts it does not also flip a gate or
    // collect gold. A manual trap without enough charge falls through to the checks below. Those
    // are independent of each other, so a trap with several of them enabled does each.
    if ((config.manual.bEnable && isCharged(trap)) || (trap->isDeadCallTrap() && trap->isCanManualDeadCall())) {
        TrapFSM::enterState(trap, TS_ManualWait, now);
        return true;
    }
    if (config.barrack.bEnable) flipGate(now, trap);
    if (config.goldmine.bEnable) collectGold(trap);
    if (config.buff.bEnable && isCharged(trap)) castBuff(now, trap);
    return false;
}

// Moves a dead-call trap on to its call, while closeManualDeadCall sends it to TS_Waiting instead.
// Other traps are ignored by both.
void InputCommand::manualDeadCall(float now, Trap* trap) {
    if (!trap->isDeadCallTrap()) return;
    logLine("InputCommand::manualDeadCall");
    TrapFSM::enterState(trap, TS_ManualDeadCall, now);
}

void InputCommand::closeManualDeadCall(float now, Trap* trap) {
    if (!trap->isDeadCallTrap()) return;
    logLine("InputCommand::closeManualDeadCall");
    // Set before the state change, so that the flag is in place when TS_Waiting is entered.
    trap->setResotreEnergy(true);
    TrapFSM::enterState(trap, TS_Waiting, now);
}

void InputCommand::addManualDeadCallMonster(float now, Trap* trap) {
    const auto& undead = trap->getConfig()->undead;
    const MonsterConfig* config = ConfigManager::shared()->getMonsterConfig(undead.manualCallMonsterName);
    // Leaves before the charge is touched, so a missing monster row costs the player nothing.
    if (!config) return;

    RoadNode* road = trap->getContainer().getRoad();
    const DeadCallInfo& call = trap->getDeadCallInfo();
    // The touch position is an offset from the trap, so the trap's own x is added to get a place
    // on the lane.
    const float aimX = trap->getPositionX() + trap->getManualTouchPos().x;
    const float farthestX = levelRow().rightBornPoint - kTile;
    // The cast drops the fraction: 5 units at a charge of 0.5 make 2.5, so 2 are raised. The
    // charge has to be read here, before it is set to 0 below.
    const int count = static_cast<int>(static_cast<float>(undead.manualCallNum) * trap->getEnergy());
    for (int raised = 0; raised < count; ++raised) {
        Monster* unit = MonsterController::createNpc(config);
        if (!unit) return;
        const float x = aimX + FakeRandom::randFloat(call.getManaulCallLeftRange(), call.getManaulCallRightRange());
        unit->setWalkHeight(kFarRow);
        // The random spread could carry a unit past the right end of the lane, so x is capped one
        // tile short of the right born point. The y is the upper limit of the walk range, in
        // keeping with the row set above.
        road->addRaisedMonster(unit, {std::min(x, farthestX), road->getWalkRange().maxY()},
                               undead.manualCallMonsterLevel, trap, now);
        logLine("InputCommand::addManualDeadCallMonster");
    }
    trap->setEnergy(0);
}

void InputCommand::touchHeroLeft() {
    moveHero(MonsterState::HeroMoveBackward);
}

void InputCommand::touchHeroRight() {
    moveHero(MonsterState::HeroMoveForward);
}

void InputCommand::touchHeroSkill(int skillIndex) {
    Monster* hero = findObedientHero();
    // The index is checked against both ends before getSkill uses it, so a button without a skill
    // behind it does nothing.
    if (!hero || skillIndex < 0 || skillIndex >= hero->getNumSkill()) return;
    const float now = RoadLevelLayer::shared()->getCurTime();
    const Skill& skill = hero->getSkill(skillIndex);
    // A skill whose readyTime equals now is still refused: with readyTime 12, a cast at 12 fails
    // and one at 12.1 goes through.
    if (!skill.config || skill.readyTime >= now) return;
    // The skill index is stored in the CastStart state before that state is entered, so it is
    // already there when the cast begins.
    hero->getStateBase(MonsterState::CastStart)->setIntValue(MonsterFSM::kSkillIndex, skillIndex);
    MonsterFSM::enterState(hero, MonsterState::CastStart, now);
}

}  // namespace lanehold
