// The skill effects and status effects that a unit carries.

#include <iterator>

#include "game/combat/SpecialEffect.h"
#include "game/combat/TrapController.h"
#include "game/monsters/Monster.h"

namespace lanehold {

void Monster::forEachSkillEffect(FunctionRef<void(SkillEffect*)> visit) {
    // This form cannot remove anything, and the callback must not erase the entry being visited.
    for (auto& [kind, effect] : skillEffects_) visit(&effect);
}

void Monster::forEachSkillEffect(ForEachFunBase<SkillEffect>* visitor) {
    for (auto entry = skillEffects_.begin(); entry != skillEffects_.end();) {
        // A visitor that returns true drops the effect. Erasing hands back the next entry, so the
        // walk goes on from a valid place.
        entry = (*visitor)(&entry->second) ? skillEffects_.erase(entry) : std::next(entry);
    }
}

void Monster::addTrapEffect(int trapID, SpecialEffectInfo* effect) {
    // Effects are keyed by their source, so a trap has at most one on a unit and a second one
    // takes the place of the first.
    replaceEffect(trapEffects_, trapID, effect);
}

void Monster::addMonsterEffect(int sourceID, SpecialEffectInfo* effect) {
    replaceEffect(monsterEffects_, sourceID, effect);
}

void Monster::removeTrapEffect(int trapID) {
    removeEffects(trapEffects_, [trapID](int id, SpecialEffectInfo*) { return id == trapID; });
}

SpecialEffectInfo* Monster::getTrapEffectDynamicInfo(int trapID) const {
    const auto found = trapEffects_.find(trapID);
    // The pointer is borrowed: it is good only while the effect stays in the map or is held
    // elsewhere.
    return found == trapEffects_.end() ? nullptr : found->second.get();
}

void Monster::setTrapEffectRemoveTime(int trapID, float time) {
    // Does nothing when the trap has no effect on the unit. The state machine's expiry check reads
    // this time only for timed effects.
    if (SpecialEffectInfo* effect = getTrapEffectDynamicInfo(trapID)) effect->endTime = time;
}

void Monster::forEachTrapEffect(EffectVisitor visit) const {
    for (const auto& [id, effect] : trapEffects_) visit(effect);
}

void Monster::forEachTrapEffect(ForEachFunBase<SpecialEffectInfo>* visitor) {
    // Goes through removeEffects so that the removal hook runs for each effect the visitor drops.
    removeEffects(trapEffects_, [visitor](int, SpecialEffectInfo* effect) { return (*visitor)(effect); });
}

void Monster::forEachMonsterEffect(EffectVisitor visit) const {
    for (const auto& [id, effect] : monsterEffects_) visit(effect);
}

void Monster::forEachSpecialEffect(EffectVisitor visit) const {
    forEachTrapEffect(visit);
    forEachMonsterEffect(visit);
}

void Monster::clearSpecialEffect(FunctionRef<bool(int, SpecialEffectInfo*)> shouldRemove) {
    // The id handed to the callback is a trap's in the first pass and a unit's in the second. The
    // maps are separate, so equal numbers do not clash.
    removeEffects(trapEffects_, shouldRemove);
    removeEffects(monsterEffects_, shouldRemove);
}

void Monster::replaceEffect(EffectMap& effects, int sourceID, SpecialEffectInfo* effect) {
    if (const auto old = effects.find(sourceID); old != effects.end()) {
        // The old effect gets its removal hook before it is overwritten; a plain assignment would
        // skip that.
        TrapController::onBeforeRemoveEffect(this, old->second);
    }
    effects[sourceID] = effect;
}

void Monster::removeEffects(EffectMap& effects, FunctionRef<bool(int, SpecialEffectInfo*)> shouldRemove) {
    for (auto entry = effects.begin(); entry != effects.end();) {
        if (shouldRemove(entry->first, entry->second)) {
            // The hook comes before the erase, while the map still holds the effect.
            TrapController::onBeforeRemoveEffect(this, entry->second);
            entry = effects.erase(entry);
        } else {
            ++entry;
        }
    }
}

}  // namespace lanehold
