#pragma once

#include <vector>

#include "game/config/ForEachFunBase.h"
#include "game/config/SkillConfig.h"
#include "game/monsters/MonsterGrid.h"

namespace lanehold {

class MonsterContainer;

/// One of a unit's skill slots: what it casts, when it may, and whom the running cast has chosen.
struct Skill {
    float readyTime = 0;
    /// Null for an empty slot.
    const SkillConfigBase* config = nullptr;
    MonsterContainer* container = nullptr;
    /// A walking unit does not look for a use of this slot before then.
    float nextCheckTime = 0;
    std::vector<int> targetIDs;

    /// The configuration when it is of that kind, else null.
    template <class Kind>
    const Kind* configAs() const {
        return dynamic_cast<const Kind*>(config);
    }

    void addTarget(int id) { targetIDs.push_back(id); }
    /// Counts targets that have left the lane too.
    int getNumTarget() const { return static_cast<int>(targetIDs.size()); }
    void clearTarget() { targetIDs.clear(); }
    /// Visits the targets that are still on the lane, in the order chosen.
    void forEachTarget(MonsterVisitor visit) const;
    void forEachTarget(ForEachFunBase<Monster>* visitor) const;
};

/// What a skill does to its caster for as long as the caster keeps the record.
struct SkillEffect {
    SkillEffect() = default;
    SkillEffect(int effectKind, float effectEndTime) : kind(effectKind), endTime(effectEndTime) {}

    int kind = 0;
    float endTime = 0;
    float walkSpeedScale = 1;
    /// Trap types and attacker careers whose hits are blocked.
    std::vector<int> blockedTrapTypes;
    std::vector<int> blockedCareers;
    /// The shield's own copies of the two lists above.
    std::vector<int> shieldTrapTypes;
    std::vector<int> shieldCareers;
    /// Trap types whose status effects cannot attach.
    std::vector<int> immuneTrapTypes;
    bool isShield = false;
    /// Carried with the record; no skill gives them a meaning.
    bool spareFlag = false;
    int spareValue = 0;
};

}  // namespace lanehold
