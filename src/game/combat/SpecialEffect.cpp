/*
 * Puts status effects on units and takes them off again. An attach function creates a record,
 * starts its timers, hands it to the unit under its source's id, hangs the attachment on the body
 * and, except for a trap's range, refreshes the unit's look. Traps first pass an immunity check
 * against the unit's skill effects; units and items go through `addSourcedEffect` without one.
 * `onBeforeRemoveEffect` is the way back. Tint and size are worked out anew from the unit on both
 * ways, not saved and restored.
 */
#include "game/combat/SpecialEffect.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/combat/DamageRules.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapController.h"
#include "game/config/AttachEffect.h"
#include "game/config/NpcAvatarConfig.h"
#include "game/config/TrapConfig.h"
#include "game/core/AvatarSkeleton.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Utility.h"
#include "game/monsters/Monster.h"

namespace lanehold {
namespace {

SkeletonWrapper* createAttachment(const AttachEffect& row) {
    if (row.attachment.bone.empty()) return nullptr;
    SkeletonWrapper* view =
        SkeletonWrapper::createWithFile(ResourceManager::shared()->getSkeletonData(row.attachment.json, true));
    if (view && !row.attachment.animation.empty()) view->playAnimation(row.attachment.animation, true, 0);
    return view;
}

// Does nothing for a unit without a body or a record without an attachment, so callers need not
// check either.
void hangAttachment(const Monster* unit, const SpecialEffectInfo& effect) {
    SkeletonWrapper* body = unit->getBody();
    if (body && effect.attachment) body->addChildSkeleton(effect.attachEffect->attachment.bone, effect.attachment);
}

/// Brings the tint up to date, and hides or shows the body if the row is one that hides.
void updateLook(Monster* unit, const AttachEffect& row, bool applies) {
    SkeletonWrapper* body = unit->getBody();
    if (!body) return;
    // The colour is asked of the unit, not taken from this row, so that other effects still on the
    // unit keep their share in the tint.
    body->setColor(getEffectColor(unit));
    if (row.hasFlag(TEF_Hide) && body->getSkeleton()) body->getSkeleton()->setVisible(!applies);
}

// The size is the avatar's configured scale times the unit's current effect scale, never the
// present size times a factor, so repeated changes do not add up. A configured 0.8 under an effect
// scale of 1.5 gives 1.2, and 0.8 again once that scale is back at 1. The change of side does not
// depend on a body.
void updateSizeAndSide(Monster* unit, const AttachEffect& row, bool applies) {
    if (SkeletonWrapper* body = unit->getBody(); body && row.hasFlag(TEF_Scale))
        body->setScale(unit->getAvatar()->getConfig()->scale * getEffectScale(unit));
    if (row.hasFlag(TEF_BetrayTeam)) unit->betrayTeam(applies);
}

/// Gives the unit a record of the trap and hangs its attachment. False without a row and for an immune unit.
bool addTrapRecord(float now, Trap* trap, Monster* unit, const AttachEffect* row, AttachType attachType) {
    const int trapType = trap->getConfig()->trapType;
    // Tested before anything is created, so an immune unit gets neither record nor attachment.
    if (!row || !isCanAttachTrapEffect(trapType, unit)) return false;

    TrapSpecialEffectInfo* effect = TrapSpecialEffectInfo::create();
    initSpecialEffect(effect, row, now, attachType);
    effect->trapType = trapType;
    effect->trapID = trap->getID();
    effect->trapUpgradeID = trap->getUpgradeID();
    effect->sourcePosition = trap->getPosition();
    unit->addTrapEffect(trap->getID(), effect);
    hangAttachment(unit, *effect);
    return true;
}

}  // namespace

// The row must not be null, and it has to outlive the record, which keeps only a pointer to it.
// Healing is due at once, while poison, money and turning first wait: at time 10, with a duration
// of 5 and a poison wait of 1, the end is 15, the first poison 11 and the first heal 10.
void initSpecialEffect(SpecialEffectInfo* effect, const AttachEffect* row, float now, AttachType attachType) {
    effect->attachEffect = row;
    effect->attachType = attachType;
    effect->endTime = now + row->duration;
    effect->nextPoisonTime = now + row->poison.waitTime;
    effect->nextHealTime = now;
    effect->nextMoneyTime = now + row->money.waitTime;
    effect->nextTurnTime = now + row->direction.waitTime;
    effect->attachment = createAttachment(*row);
}

void attachTrapEffect(float now, Trap* trap, Monster* unit, const AttachEffect* row) {
    // A true result also means that `row` is not null, which the two calls below rely on.
    if (!addTrapRecord(now, trap, unit, row, ATT_Timed)) return;
    updateLook(unit, *row, true);
    updateSizeAndSide(unit, *row, true);
}

void attachTrapRangeEffect(float now, Trap* trap, Monster* unit, const AttachEffect* row) {
    addTrapRecord(now, trap, unit, row, ATT_InRange);
}

void applySpecialEffect(float now, Monster* target, Monster* attacker, const AttachEffect* row) {
    if (!row) return;
    MonsterSpecialEffectInfo* effect = MonsterSpecialEffectInfo::create();
    initSpecialEffect(effect, row, now, ATT_Timed);
    // The attacker is read without a check, so it may be null only together with the row.
    effect->attackerID = attacker->getID();
    effect->attackerUpgradeID = attacker->getUpgradeID();
    effect->sourcePosition = attacker->getPosition();
    addSourcedEffect(target, attacker->getID(), effect);
}

// The record must have been through `initSpecialEffect`, because its row is read here. The id
// should be unique among units and items alike, since both kinds are filed through this one call.
void addSourcedEffect(Monster* target, int sourceID, SpecialEffectInfo* effect) {
    target->addMonsterEffect(sourceID, effect);
    hangAttachment(target, *effect);
    updateLook(target, *effect->attachEffect, true);
}

void TrapController::onBeforeRemoveEffect(Monster* unit, SpecialEffectInfo* effect) {
    // Has to come first: the unit may still hold the record, and the tint and size worked out
    // below would otherwise include it.
    effect->stillApplies = false;
    if (SkeletonWrapper* body = unit->getBody(); body && effect->attachment)
        body->removeChildSkeleton(effect->attachment);
    // Dropped only after the body has let go of it, since the pointer is needed to find the child.
    effect->attachment = nullptr;
    updateLook(unit, *effect->attachEffect, false);
    updateSizeAndSide(unit, *effect->attachEffect, false);
}

bool isListedBySkillEffect(Monster* unit, std::vector<int> SkillEffect::*list, int key) {
    bool listed = false;
    // The visit runs through all the skill effects; once one has matched, `||` skips the remaining
    // searches.
    unit->forEachSkillEffect([&](const SkillEffect* effect) { listed = listed || isInArray(effect->*list, key); });
    return listed;
}

bool isUseShield(int trapType, Monster* unit) {
    return isListedBySkillEffect(unit, &SkillEffect::blockedTrapTypes, trapType);
}

bool isCanHit(int /*trapType*/, Monster* /*unit*/) {
    return true;
}

bool isCanAttachTrapEffect(int trapType, Monster* unit) {
    return !isListedBySkillEffect(unit, &SkillEffect::immuneTrapTypes, trapType);
}

}  // namespace lanehold
