#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/config/ConfigRecord.h"

namespace lanehold {

class BulletConfig;

/// A skeleton that plays one animation and removes itself.
struct SkillVisualEffectConfig {
    std::string json;
    std::string atlas;
    std::string startAnimation;
};

/// What all skills share. A skill's kind is its class: test it with `dynamic_cast`.
class SkillConfigBase : public ConfigRecord<SkillConfigBase> {
public:
    float cooldownTime = 0;  ///< From the unit's row; counts from the start of a cast.
    float probability = 1;   ///< From the unit's row.
    int skillType = 0;       ///< Kind of the timed effect that a cast puts on a unit.
    float castStartTime = 0;
    float castingTime = 0;
    float castEndTime = 0;
};

/// Blocks the blows of the listed careers and trap types.
class SkillShieldConfig : public ConfigRecord<SkillShieldConfig, SkillConfigBase> {
public:
    std::vector<int> trapType;
    std::vector<int> monsterCareer;
    float walkSpeed = 0;
    float injuryScale = 1;
    float distance = 0;
};

/// Holy light. A skill file may hold it, but no unit casts it.
class SkillHolyLightConfig : public ConfigRecord<SkillHolyLightConfig, SkillConfigBase> {
public:
    std::vector<int> trapType;
    float waitTime = 0;
    float duration = 0;
    SkillVisualEffectConfig castEffect;
    SkillVisualEffectConfig targetEffect;
};

/// Dodging. A skill file may hold it, but no unit casts it.
class SkillDodgeConfig : public ConfigRecord<SkillDodgeConfig, SkillConfigBase> {
public:
    std::vector<int> trapType;
    float distance = 0;
    float duration = 0;
};

/// Rage. A skill file may hold it, but no unit casts it.
class SkillRageConfig : public ConfigRecord<SkillRageConfig, SkillConfigBase> {
public:
    float times = 0;
    float walkSpeed = 0;
    std::vector<int> trapType;
};

/// Jumps `distance` towards +x.
class SkillTeleportConfig : public ConfigRecord<SkillTeleportConfig, SkillConfigBase> {
public:
    std::vector<int> trapType;
    float distance = 0;
    float duration = 0;
    SkillVisualEffectConfig startEffect;
    SkillVisualEffectConfig endEffect;
};

/// Bringing a fallen teammate back. A skill file may hold it, but no unit casts it.
class SkillReviveConfig : public ConfigRecord<SkillReviveConfig, SkillConfigBase> {
public:
    float health = 0;
    int animTime = 0;
    SkillVisualEffectConfig castEffect;
    SkillVisualEffectConfig targetEffect;
};

/// Heals the weakest teammate in reach, or all of them.
class SkillAddHealthConfig : public ConfigRecord<SkillAddHealthConfig, SkillConfigBase> {
public:
    float health = 0;  ///< A share of the caster's full health.
    float distance = 0;
    bool bForAll = false;
    SkillVisualEffectConfig castEffect;
    SkillVisualEffectConfig targetEffect;
};

/// Fires a bullet of the bullet table at the nearest enemy within `distance` tiles.
class SkillBullet : public ConfigRecord<SkillBullet, SkillConfigBase> {
public:
    float distance = 0;
    std::string bulletName;
    const BulletConfig* bullet = nullptr;
};

/// A heavy blow in front of the caster that knocks the enemies it hits flying.
class SkillBigHit : public ConfigRecord<SkillBigHit, SkillConfigBase> {
public:
    float triggerDistance = 0;
    float hitDistance = 0;
    float hitScale = 0;
    float hitFlySpeedX = 0;
    float hitFlySpeedY = 0;
    int hitFlyType = 0;
    bool bOnlyFarthest = false;
    int maxHitNum = 0;
    SkillVisualEffectConfig targetEffect;
    std::string hitEffect;  ///< Name of an `AttachEffect`.
};

/// What merging and swallowing share: a teammate is drawn to the caster and vanishes.
class SkillAbsorbConfig : public SkillConfigBase {
public:
    std::vector<std::string> targetIDs;  ///< Unit names.
    int triggerDistanceMin = 0;          ///< Points from the caster's x.
    int triggerDistanceMax = 0;
    Vec2 walkSpeed;  ///< Points per second.
    SkillVisualEffectConfig selfEffect;
};

/// The caster and a teammate become one unit `newID`.
class SkillMerge : public ConfigRecord<SkillMerge, SkillAbsorbConfig> {
public:
    std::string newID;
    int level = 0;
    SkillVisualEffectConfig targetEffect;
    SkillVisualEffectConfig mergeEffect;
};

/// Below `thresholdPercent` of its health the caster eats a teammate and gains `percent` of that one's health.
class SkillSwallow : public ConfigRecord<SkillSwallow, SkillAbsorbConfig> {
public:
    float percent = 0;
    float thresholdPercent = 0;
    SkillVisualEffectConfig swallowEffect;
};

/// Reads the first known kind of skill in a Lua file and preloads its effects. Null when there is none.
SkillConfigBase* loadSkillConfig(const std::string& path);

}  // namespace lanehold
