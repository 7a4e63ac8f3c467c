/*
 * Builds units from their config rows, sets out the ones a level starts with, and books deaths.
 * The factories share one path: a body comes from the avatar row, a common step gives it config,
 * health, skills, id and shadow, and the factory then adds what differs, such as team, facing,
 * names and health bar. Preset units go on to be placed on the road and started in a state. Kills
 * run the other way, from the victim's names to a count in the battle's level data.
 */
#include "game/monsters/MonsterController.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/battle/RoadNode.h"
#include "game/combat/SpecialEffect.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/NpcAvatarConfig.h"
#include "game/config/PresetMonsterConfig.h"
#include "game/config/Tile.h"
#include "game/core/AvatarSkeleton.h"
#include "game/core/FakeRandom.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterFSM.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/StarEvaluationDataController.h"

namespace lanehold {
namespace {

constexpr const char* kShadowPicture = "texture/InGame.pkg/soiderShadow.png";
constexpr float kShadowScale = 2;

/// Null for a null row and when its avatar row is missing.
AvatarSkeleton* createBody(const MonsterConfig* config, ConfigManager& configs, ResourceManager& resources) {
    // A null config ends the lookup here, so a body that is not null also proves that the config
    // is not null. The factories rely on this when they dereference the config after testing only
    // the body.
    const NpcAvatarConfig* row = config ? configs.getNpcAvatarConfig(config->avatar) : nullptr;
    return row ? AvatarSkeleton::createAvatar(&resources, row) : nullptr;
}

/// What every unit starts with: its body, full health, its skills, the next id and a shadow.
Monster* createUnit(const MonsterConfig& config, AvatarSkeleton& body, ResourceManager& resources) {
    Monster* unit = Monster::create();
    unit->setConfig(&config);
    unit->setAvatar(&body);
    unit->setMaxHealth(config.health);
    unit->setHealth(config.health);
    // The slot number indexes both the unit and the row, so the row needs at least as many skills
    // as the unit has slots.
    for (int slot = 0; slot < unit->getNumSkill(); ++slot) unit->getSkill(slot).config = config.skills[slot];
    unit->setID(MonsterController::maxMonsterID++);
    unit->setHero(config.bHero);

    const NpcAvatarConfig& looks = *body.getConfig();
    Sprite* shadow = resources.createSpriteByImagePath(kShadowPicture);
    // Shadow size and offset both follow the body's scale: a body at 1.5 gets a shadow at scale 3.
    shadow->setScale(kShadowScale * looks.scale);
    unit->setShadow(shadow, looks.shadowOffset * kTile * looks.scale);
    return unit;
}

// The unit must already have its lane and position. The states are built first because entering
// one looks it up among them, and walking back wins when an item is marked for both walking back
// and defense.
void enterPresetState(Monster& unit, const PresetMonsterItemConfig& item, float now) {
    MonsterFSM::initState(&unit);
    if (item.isBackWalk) {
        MonsterFSM::enterState(&unit, MonsterState::WalkBack, now);
    } else if (item.isDefense) {
        unit.setIsStay(true);
        // The post is the spot where the unit stands now, with the fraction dropped: 412.7 becomes
        // 412.
        unit.setDefenseX(static_cast<int>(unit.getPositionX()));
        MonsterFSM::enterState(&unit, MonsterState::StayDefense, now);
    } else {
        MonsterFSM::enterState(&unit, MonsterState::Sleep, now);
    }
}

void addPresetUnit(float now, const PresetMonsterItemConfig& item, RoadNode& road) {
    const TeamType team = item.team;
    // The team comes from config data and may hold another number. Such an item is skipped before
    // anything is made for it.
    if (team != TT_Player && team != TT_Enemy) {
        logLine("preset monster %s skipped: there is no team %d", item.name.c_str(), team);
        return;
    }
    ConfigManager& configs = *ConfigManager::shared();
    Monster* unit = MonsterController::createNpc(configs.getMonsterConfig(item.name));
    if (!unit) return;

    unit->setTeamID(team);
    unit->initHaemalStrand(*ResourceManager::shared(), static_cast<int>(item.lv));
    if (SkeletonWrapper* body = unit->getBody(); body && !item.forceSkin.empty()) body->setSkin(item.forceSkin);
    applySpecialEffect(now, unit, unit, configs.getAttachEffect(item.attachEffectName));
    if (team == TT_Enemy) unit->setDropOutRatio(item.dropOutRatio);
    // Replaces the name that createNpc took from the config row. Kill counting later reads this
    // name.
    unit->setNpcName(item.name);

    const auto& level = *BattleLevelDataManager::shared()->getLevelAttribute();
    // The lane comes before the placing, since until it is set the container allows little more
    // than the team.
    unit->getContainer()->setRoad(&road);
    unit->setWalkHeight(item.yPos);
    // xPos is a share of the way between the two born points: with 200 on the left and 1000 on the
    // right, 0.25 gives x 400.
    unit->placeOnRow(level.leftBornPoint + (level.rightBornPoint - level.leftBornPoint) * item.xPos);
    unit->face(getTeamDirection(team));
    road.addMonster(unit);
    // Comes last, when lane, position and facing are settled, because the defense post is read
    // from the position.
    enterPresetState(*unit, item, now);
}

}  // namespace

// Each lookup feeds the next: index to type name, type name and level to upgrade row, upgrade row
// to monster row. A miss at any step carries null down to the body test, so past that test the
// upgrade row is there too.
Monster* MonsterController::createMonster(int index, int level, ConfigManager* configs, ResourceManager* resources,
                                          TeamType team) {
    const auto* type = configs->getMonsterIndexConfig(index);
    const MonsterUpgradeConfig* upgrade = type ? configs->getMonsterUpgradeConfig(type->typeName, level) : nullptr;
    const MonsterConfig* config = upgrade ? configs->getMonsterConfig(upgrade->name) : nullptr;
    AvatarSkeleton* body = createBody(config, *configs, *resources);
    if (!body) return nullptr;

    Monster* unit = createUnit(*config, *body, *resources);
    unit->setUpgradeConfig(upgrade);
    unit->setUpgradeID(upgrade->typeName);
    unit->setTeamID(team);
    unit->face(1);
    unit->initHaemalStrand(*resources, upgrade->level);
    unit->setWalkHeight(FakeRandom::randFloat(0, 1));
    // The use is counted when the unit is made, not when it is placed, so a caller should not
    // create units on trial.
    StarEvaluationDataController::shared()->addUseMonster(upgrade->typeName, 1);
    return unit;
}

// Neither pointer is tested here; the overload that takes only a config does the testing.
Monster* MonsterController::createNpc(const MonsterConfig* config, AvatarSkeleton* avatar) {
    Monster* unit = createUnit(*config, *avatar, *ResourceManager::shared());
    unit->setNpcName(config->name);
    unit->setWalkHeight(FakeRandom::randFloat(0, 1));
    return unit;
}

Monster* MonsterController::createNpc(const MonsterConfig* config) {
    AvatarSkeleton* body = createBody(config, *ConfigManager::shared(), *ResourceManager::shared());
    return body ? createNpc(config, body) : nullptr;
}

Monster* MonsterController::createMergeMonster(const MonsterConfig* config, TeamType team, int level) {
    ResourceManager& resources = *ResourceManager::shared();
    AvatarSkeleton* body = createBody(config, *ConfigManager::shared(), resources);
    if (!body) return nullptr;

    Monster* unit = createUnit(*config, *body, resources);
    // There is no upgrade row on this path, so the type name comes from the config. With both
    // names set, a kill can be booked for either side.
    unit->setUpgradeID(config->typeName);
    unit->setNpcName(config->name);
    unit->setTeamID(team);
    unit->face(getTeamDirection(team));
    unit->initHaemalStrand(resources, level);
    return unit;
}

void MonsterController::addPresetNpc(float now, const PresetMonsterConfig* preset, RoadNode* road) {
    if (!preset) return;
    for (const auto& item : preset->items) addPresetUnit(now, item, *road);
}

void MonsterController::tickState(float now, float dt, Monster* unit) {
    MonsterFSM::tickState(unit, now, dt);
}

void MonsterController::countKill(const Monster* victim) {
    countKill(victim, victim->getHomeTeamID() == TT_Enemy);
}

void MonsterController::countKill(const Monster* victim, bool byPlayer) {
    // The player's goal goes by the NPC name. The enemy's goes by the upgrade id and falls back to
    // the NPC name for a unit that has none.
    const std::string& name =
        byPlayer || victim->getUpgradeID().empty() ? victim->getNpcName() : victim->getUpgradeID();
    if (!byPlayer && name.empty()) {
        logLine("\ncreate monster need id name = %s", victim->getConfig()->name.c_str());
        softAssert(false, "create monster need id");
        return;
    }
    BattleLevelDataManager::shared()->addKillNum(name, byPlayer);
}

}  // namespace lanehold
