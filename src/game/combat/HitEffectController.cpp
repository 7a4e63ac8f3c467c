/*
 * Plays the short skeleton animations for hits, blocks and deaths. For a blow, the attacking
 * side's config supplies the effect, while the target supplies the bone to show it at and the
 * container to show it in. Missing attackers turn into a null effect on the way, so one check
 * before playing covers both.
 */
#include "game/combat/HitEffectController.h"

#include <string>

#include "game/combat/Trap.h"
#include "game/config/HitEffectConfig.h"
#include "game/config/MonsterConfig.h"
#include "game/config/NpcAvatarConfig.h"
#include "game/config/TrapConfig.h"
#include "game/core/AvatarSkeleton.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/monsters/Monster.h"

namespace lanehold {
namespace {

// The animation goes into the unit's container and not into the unit, so the unit's position is
// added to the offset, and the animation does not follow when the unit moves.
void playOnce(Monster* unit, const std::string& json, const std::string& animation, float scale, Vec2 offset) {
    SkeletonWrapper* view = SkeletonWrapper::createWithFile(ResourceManager::shared()->getSkeletonData(json, true));
    if (!view) return;
    view->setScale(scale);
    unit->getContainer()->addAutoRemoveNode(view, unit->getPosition() + offset, animation);
}

// `getBeHitPos` fills in both a point and a direction; the direction is not needed here.
Vec2 boneOffset(const Monster* unit, const std::string& bone) {
    Vec2 point;
    Vec2 direction;
    unit->getBeHitPos(bone, point, direction);
    return point;
}

void playHit(const HitEffectConfig* effect, Monster* target) {
    if (!effect || !target) return;
    playOnce(target, effect->json, effect->hitAnim, effect->hitScale,
             boneOffset(target, effect->hitPosBindingSkeleton));
}

// Hit and block share one effect entry, and with it the skeleton file, but each has its own
// animation, scale and bone.
void playBlock(const HitEffectConfig* effect, Monster* target) {
    if (!effect || !target) return;
    playOnce(target, effect->json, effect->blockAnim, effect->blockScale,
             boneOffset(target, effect->blockPosBindingSkeleton));
}

const HitEffectConfig* effectOf(const Trap* trap) {
    if (!trap) return nullptr;
    return trap->getConfig()->hitEnemyEffect;
}

const HitEffectConfig* effectOf(const Monster* attacker, bool big) {
    if (!attacker) return nullptr;
    return big ? attacker->getConfig()->hitEnemyEffectBig : attacker->getConfig()->hitEnemyEffectSmall;
}

}  // namespace

void HitEffectController::TrapHitMonster(Trap* trap, Monster* target) {
    playHit(effectOf(trap), target);
}

void HitEffectController::NpcBlockTrapHit(Trap* trap, Monster* target) {
    playBlock(effectOf(trap), target);
}

void HitEffectController::MonsterHitMonster(Monster* attacker, Monster* target, bool big) {
    playHit(effectOf(attacker, big), target);
}

void HitEffectController::MonsterBlockMonster(Monster* attacker, Monster* target, bool big) {
    playBlock(effectOf(attacker, big), target);
}

void HitEffectController::MonsterDeadEffect(Monster* unit) {
    if (!unit) return;
    // A unit without an avatar, or whose avatar has no config, gets the animation at scale 1.
    const NpcAvatarConfig* look = unit->getAvatar() ? unit->getAvatar()->getConfig() : nullptr;
    playOnce(unit, "VE/goToHeaven/goToHeaven.json", "show", look ? look->scale : 1.0f, {});
}

}  // namespace lanehold
