/*
 * Turns a skill's Lua file into a config object of the class that matches its kind.
 * `loadSkillConfig` looks for the globals named in `kSkillKinds` and calls the loader of the first
 * one present. Each loader gets its object from `loadSkillBase`, directly or through
 * `loadAbsorbSkill`, with the shared keys already read, and then adds its own. Visual effects are
 * nested tables, and reading one also loads its skeleton through the `ResourceManager`.
 */
#include "game/config/SkillConfig.h"

#include <string_view>

#include "game/config/ConfigManager.h"
#include "game/config/LuaFields.h"
#include "game/core/ResourceManager.h"

namespace lanehold {

namespace {

/// Also preloads the skeleton: a battle only looks in the cache.
void loadSkillVisualEffect(const CElement* element, SkillVisualEffectConfig& effect) {
    // A skill file without this effect table keeps the three names empty and preloads nothing.
    if (!element) return;
    const LuaFields fields(*element);
    fields.read(effect.json, "json");
    fields.read(effect.atlas, "atlas");
    fields.read(effect.startAnimation, "startAnimation");
    // Uses both names, so it has to follow the reads above.
    ResourceManager::shared()->loadSkeletonData(effect.json, effect.atlas);
}

/// A new skill with the keys that all kinds share.
template <class Skill>
Skill* loadSkillBase(const LuaFields& fields) {
    // Creates the concrete class, which is what later lets `dynamic_cast` tell the kinds apart.
    // `cooldownTime` and `probability` are not read from the skill file; they keep 0 and 1 until
    // the unit's row supplies them.
    Skill* skill = Skill::create();
    fields.read(skill->skillType, "skillType");
    fields.read(skill->castStartTime, "castStartTime");
    fields.read(skill->castingTime, "castingTime");
    fields.read(skill->castEndTime, "castEndTime");
    return skill;
}

SkillConfigBase* loadShieldSkill(const LuaFields& fields) {
    auto* skill = loadSkillBase<SkillShieldConfig>(fields);
    fields.read(skill->trapType, "trapType");
    fields.read(skill->monsterCareer, "monsterCareer");
    fields.read(skill->walkSpeed, "walkSpeed");
    // The fallback of 1 equals the member's own default, so a file without this key leaves the
    // factor neutral.
    fields.read(skill->injuryScale, "injuryScale", 1.0f);
    fields.read(skill->distance, "distance");
    return skill;
}

SkillConfigBase* loadHolyLightSkill(const LuaFields& fields) {
    auto* skill = loadSkillBase<SkillHolyLightConfig>(fields);
    fields.read(skill->trapType, "trapType");
    fields.read(skill->waitTime, "waitTime");
    fields.read(skill->duration, "duration");
    loadSkillVisualEffect(fields.child("castEffect"), skill->castEffect);
    loadSkillVisualEffect(fields.child("targetEffect"), skill->targetEffect);
    return skill;
}

SkillConfigBase* loadDodgeSkill(const LuaFields& fields) {
    auto* skill = loadSkillBase<SkillDodgeConfig>(fields);
    fields.read(skill->trapType, "trapType");
    fields.read(skill->distance, "distance");
    fields.read(skill->duration, "duration");
    return skill;
}

SkillConfigBase* loadRageSkill(const LuaFields& fields) {
    auto* skill = loadSkillBase<SkillRageConfig>(fields);
    fields.read(skill->times, "times");
    fields.read(skill->walkSpeed, "walkSpeed");
    fields.read(skill->trapType, "trapType");
    return skill;
}

SkillConfigBase* loadTeleportConfig(const LuaFields& fields) {
    auto* skill = loadSkillBase<SkillTeleportConfig>(fields);
    fields.read(skill->trapType, "trapType");
    fields.read(skill->distance, "distance");
    fields.read(skill->duration, "duration");
    loadSkillVisualEffect(fields.child("startEffect"), skill->startEffect);
    loadSkillVisualEffect(fields.child("endEffect"), skill->endEffect);
    return skill;
}

SkillConfigBase* loadReviveConfig(const LuaFields& fields) {
    auto* skill = loadSkillBase<SkillReviveConfig>(fields);
    fields.read(skill->health, "health");
    fields.read(skill->animTime, "animTime");
    loadSkillVisualEffect(fields.child("castEffect"), skill->castEffect);
    loadSkillVisualEffect(fields.child("targetEffect"), skill->targetEffect);
    return skill;
}

SkillConfigBase* loadAddHealthConfig(const LuaFields& fields) {
    auto* skill = loadSkillBase<SkillAddHealthConfig>(fields);
    fields.read(skill->health, "health");
    fields.read(skill->distance, "distance");
    fields.read(skill->bForAll, "bForAll");
    loadSkillVisualEffect(fields.child("castEffect"), skill->castEffect);
    loadSkillVisualEffect(fields.child("targetEffect"), skill->targetEffect);
    return skill;
}

SkillConfigBase* loadBullet(const LuaFields& fields) {
    auto* skill = loadSkillBase<SkillBullet>(fields);
    fields.read(skill->distance, "distance");
    fields.read(skill->bulletName, "bulletName");
    // Looks the bullet up once, at load, so `bulletName` must be read first. The skill holds a
    // plain pointer and does not own the bullet, which therefore has to outlive it.
    skill->bullet = ConfigManager::shared()->getBulletConfig(skill->bulletName);
    return skill;
}

SkillConfigBase* loadHitFly(const LuaFields& fields) {
    auto* skill = loadSkillBase<SkillBigHit>(fields);
    fields.read(skill->triggerDistance, "triggerDistance");
    fields.read(skill->hitDistance, "hitDistance");
    fields.read(skill->hitScale, "hitScale");
    fields.read(skill->hitFlySpeedX, "hitFlySpeedX");
    fields.read(skill->hitFlySpeedY, "hitFlySpeedY");
    fields.read(skill->hitFlyType, "hitFlyType");
    fields.read(skill->bOnlyFarthest, "bOnlyFarthest");
    fields.read(skill->maxHitNum, "maxHitNum");
    // Kept as a name: unlike the bullet in `loadBullet`, the effect is not looked up here.
    fields.read(skill->hitEffect, "hitEffect");
    loadSkillVisualEffect(fields.child("targetEffect"), skill->targetEffect);
    return skill;
}

// `SkillAbsorbConfig` only carries the shared fields, so the concrete class comes in as the
// template parameter. Returning `Skill*` lets `loadMerge` and `loadSwallow` go on to their own
// fields without a cast.
template <class Skill>
Skill* loadAbsorbSkill(const LuaFields& fields) {
    auto* skill = loadSkillBase<Skill>(fields);
    fields.read(skill->targetIDs, "targetIDs");
    fields.read(skill->walkSpeed, "walkSpeed");
    // Here the key holds a Lua list of minimum and maximum, while `loadHitFly` reads the same key
    // as a single number. A list of 50 and 200 gives a minimum of 50 and a maximum of 200; without
    // the list both stay 0.
    if (const CElement* reach = fields.child("triggerDistance")) {
        LuaFields(*reach).read(skill->triggerDistanceMin, "1");
        LuaFields(*reach).read(skill->triggerDistanceMax, "2");
    }
    loadSkillVisualEffect(fields.child("selfEffect"), skill->selfEffect);
    return skill;
}

SkillConfigBase* loadMerge(const LuaFields& fields) {
    auto* skill = loadAbsorbSkill<SkillMerge>(fields);
    fields.read(skill->newID, "newID");
    fields.read(skill->level, "level");
    loadSkillVisualEffect(fields.child("targetEffect"), skill->targetEffect);
    loadSkillVisualEffect(fields.child("mergeEffect"), skill->mergeEffect);
    return skill;
}

SkillConfigBase* loadSwallow(const LuaFields& fields) {
    auto* skill = loadAbsorbSkill<SkillSwallow>(fields);
    fields.read(skill->percent, "percent");
    fields.read(skill->thresholdPercent, "thresholdPercent");
    loadSkillVisualEffect(fields.child("swallowEffect"), skill->swallowEffect);
    return skill;
}

/// A kind of skill: the name of its table in a skill file, and its reader.
struct SkillKind {
    // Must equal the global's name in the skill file. A loader without a row in `kSkillKinds` is
    // never reached.
    std::string_view global;
    SkillConfigBase* (*load)(const LuaFields&);
};

/// In order of precedence, for a file that holds several.
constexpr SkillKind kSkillKinds[] = {
    {"shield", loadShieldSkill},
    {"holyLight", loadHolyLightSkill},
    {"dodge", loadDodgeSkill},
    {"rage", loadRageSkill},
    {"teleport", loadTeleportConfig},
    {"revive", loadReviveConfig},
    {"addHealth", loadAddHealthConfig},
    {"bullet", loadBullet},
    {"bigHit", loadHitFly},
    {"merge", loadMerge},
    {"swallow", loadSwallow},
};

}  // namespace

SkillConfigBase* loadSkillConfig(const std::string& path) {
    // A unit's skill slot may be empty, so an empty path gives null before any file is opened.
    if (path.empty()) return nullptr;
    // The tables found below belong to this object, so it must stay in scope until the loader has
    // copied their values into the skill.
    const LuaFile file(path);
    for (const SkillKind& kind : kSkillKinds) {
        // Returns at the first match, so the order of `kSkillKinds` decides: a file with both
        // `shield` and `bullet` yields the shield, and its `bullet` table is not read.
        if (const CElement* table = file.global(kind.global)) return kind.load(LuaFields(*table));
    }
    return nullptr;
}

}  // namespace lanehold
