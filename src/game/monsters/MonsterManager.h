#pragma once

#include <map>

namespace lanehold {

/// The cooldowns of the summon slots, in battle time. The battle layer owns the one instance.
class MonsterManager {
public:
    /// The cooldown of one summon slot, and whether the slot is locked.
    struct TimeInfo {
        float startTime = 0;
        float endTime = 0;
        bool lock = false;
    };

    MonsterManager();
    MonsterManager(const MonsterManager&) = delete;
    MonsterManager& operator=(const MonsterManager&) = delete;
    virtual ~MonsterManager();

    static MonsterManager* shared();

    void startBuild(int slot, float start, float end);
    /// 0 at the summon, 1 when the cooldown ends, and growing on from there. A slot never used reads 1.
    float getProgress(int slot, float now) const;
    bool getLock(int slot) const;
    /// Only a slot that has been used can be locked.
    void setLock(int slot, bool lock);
    /// Forgets every slot.
    void reset() { slots_.clear(); }
    /// Ends every running cooldown.
    void resetAllCD(float now);

private:
    std::map<int, TimeInfo> slots_;
};

}  // namespace lanehold
