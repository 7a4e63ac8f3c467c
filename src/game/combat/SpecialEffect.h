#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"
#include "engine/base/Ref.h"

namespace lanehold {

class Monster;
class SkeletonWrapper;
class Trap;
class AttachEffect;
struct SkillEffect;

enum AttachType : int {
    /// Attached by a hit, a skill or an item; ends at its end time.
    ATT_Timed = 0,
    /// Attached by a trap's range; ends when the unit leaves it.
    ATT_InRange = 1,
};

enum SpecialEffectType : int { SET_Trap = 0, SET_Monster = 1, SET_Item = 2 };

/// A status effect on one unit: a row of the effect table and its timers. The unit holds one record per source.
/// The source is kept as an id, since it may leave the lane first.
class SpecialEffectInfo : public Ref {
public:
    virtual bool init() { return true; }
    virtual SpecialEffectType getType() const = 0;

    const AttachEffect* attachEffect = nullptr;
    AttachType attachType = ATT_Timed;
    Vec2 sourcePosition;
    float endTime = 0;
    float nextPoisonTime = 0;
    float nextHealTime = 0;
    float nextMoneyTime = 0;
    float nextTurnTime = 0;
    int directionSign = 1;
    /// The animation that rides on one of the unit's bones, if the row has one.
    ObjRef<SkeletonWrapper> attachment;
    /// Cleared when the undo starts, so that the unit's tint and size are worked out without this record.
    bool stillApplies = true;
};

/// An effect from a trap's hit, range or buff.
class TrapSpecialEffectInfo : public SpecialEffectInfo {
public:
    static TrapSpecialEffectInfo* create() { return makeAutoreleased<TrapSpecialEffectInfo>(); }
    SpecialEffectType getType() const override { return SET_Trap; }

    int trapType = 0;
    std::string trapUpgradeID;
    int trapID = 0;
};

/// An effect from a unit's blow, shot or skill.
class MonsterSpecialEffectInfo : public SpecialEffectInfo {
public:
    static MonsterSpecialEffectInfo* create() { return makeAutoreleased<MonsterSpecialEffectInfo>(); }
    SpecialEffectType getType() const override { return SET_Monster; }

    int attackerID = 0;
    std::string attackerUpgradeID;
};

/// An effect from a special item's missile.
class ItemSpecialEffectInfo : public SpecialEffectInfo {
public:
    static ItemSpecialEffectInfo* create() { return makeAutoreleased<ItemSpecialEffectInfo>(); }
    SpecialEffectType getType() const override { return SET_Item; }

    /// What a poison tick uses in place of an attack roll.
    int damage = 0;
};

/// Starts the record's timers and makes its attachment, which the caller still has to hang on the unit.
void initSpecialEffect(SpecialEffectInfo* effect, const AttachEffect* row, float now, AttachType attachType);

// Each of these replaces the effect that the same source already has on the unit, and does nothing for a null row.

/// A trap's hit or buff: tints, hides, resizes and turns the unit as the row says, unless the unit is immune.
void attachTrapEffect(float now, Trap* trap, Monster* unit, const AttachEffect* row);
/// A trap's range: lasts while the unit stays inside, and shows only the row's attachment.
void attachTrapRangeEffect(float now, Trap* trap, Monster* unit, const AttachEffect* row);
/// A unit's hit or skill: tints and hides, but neither resizes nor turns the target. Nothing is immune to it.
void applySpecialEffect(float now, Monster* target, Monster* attacker, const AttachEffect* row);
/// Gives the unit a record from a unit or an item, and shows it.
void addSourcedEffect(Monster* target, int sourceID, SpecialEffectInfo* effect);

/// Whether that list of any of the unit's skill effects holds the key.
bool isListedBySkillEffect(Monster* unit, std::vector<int> SkillEffect::*list, int key);
/// Whether one of the unit's skill effects blocks the hits of that type of trap.
bool isUseShield(int trapType, Monster* unit);
/// Always true: only the unit's own `ignoreTrapType` list exempts it.
bool isCanHit(int trapType, Monster* unit);
/// False while one of the unit's skill effects makes it immune to the effects of that type of trap.
bool isCanAttachTrapEffect(int trapType, Monster* unit);

}  // namespace lanehold
