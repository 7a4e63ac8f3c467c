#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"
#include "game/config/ConfigRecord.h"
#include "game/config/HitEffectConfig.h"
#include "game/config/SkillConfig.h"

namespace lanehold {

class AttachEffect;
class BulletConfig;
class CSVTable;

/// One kind of unit at one level, of either team.
class MonsterConfig : public ConfigRecord<MonsterConfig> {
public:
    static constexpr int kSkillSlots = 3;

    std::string name;
    std::string typeName;  ///< The summonable type whose upgrade rows name this unit; empty for all others.
    int career = 0;
    std::map<int, float> resistance;  ///< Damage factor by the attacker's career or trap type; 1 when absent.
    float walkSpeed = 0;
    float hitFlySpeedScale = 0;  ///< Factor on every knock-back that the unit receives.
    std::string avatar;
    float viewDistance = 0;
    float attackDistance = 0;      ///< Where the unit stops and swings.
    float realAttackDistance = 0;  ///< How far an area blow reaches.
    bool bHitAll = false;
    int maxHitNum = 1;
    int minAttack = 0;  ///< Damage per second of the attack cycle.
    int maxAttack = 0;
    Vec2 hitFlySpeed;
    int hitFlyType = 0;  ///< 0 lands standing, 1 minor fall, 2 serious fall, 3 bomb fall.
    int health = 0;
    float height = 0;
    float hitFlyProbability = 0;
    float bigHitProbability = 0.5f;
    float timeBeforeAttack = 0;
    float timeAfterAttack = 0;
    float attackCooldown = 0;
    ObjRef<HitEffectConfig> hitEnemyEffectSmall;
    ObjRef<HitEffectConfig> hitEnemyEffectBig;
    std::array<ObjRef<SkillConfigBase>, kSkillSlots> skills;  ///< Any slot may be empty.

    // The upgrade screens' lines: a value and the text key of its label.
    float showAttribute01 = 0;
    std::string pathAttribute01;
    float showAttribute02 = 0;
    std::string pathAttribute02;
    float showAttribute03 = 0;
    std::string pathAttribute03;
    float showAttribute04 = 0;
    std::string pathAttribute04;

    std::string bulletName;
    const BulletConfig* bullet = nullptr;
    bool bHero = false;
    bool bNoInjury = false;
    bool bUserControl = false;
    std::string attachEffectName;
    const AttachEffect* attachEffect = nullptr;
    std::vector<int> ignoreTrapType;

    // The lunge: so many points forward, between these two moments after the blow.
    int attackMovePixel = 0;
    float attackMoveStart = 0;
    float attackMoveEnd = 0.1f;
    bool bAttackMove = false;

    float deadCallBornAnimationTime = 0;
};

/// A row of the NPC table, which only serves to name avatars for preloading.
class NpcConfig : public ConfigRecord<NpcConfig> {
public:
    std::vector<std::string> avatar;
    float flySpeedScale = 0;
    std::map<int, float> resistance;
    std::map<int, float> resistanceForMonster;
    ObjRef<SkillConfigBase> skill;
    ObjRef<HitEffectConfig> hitEnemyEffect;
    std::string name;
    float walkSpeed = 0;
    int career = 0;
    float attackCooldown = 0;
    float attackDistance = 0;
    bool bHitAll = false;
    Vec2 hitFlySpeed;
    int hitFlyType = 0;
    float hitFlyProbability = 0;
};

// Both also read the skill and hit-effect files that the row names, and cannot fail.
bool loadMonsterConfigRow(const CSVTable& table, int row, MonsterConfig* config);
bool loadNpcCoinfigRow(const CSVTable& table, int row, NpcConfig* config);

}  // namespace lanehold
