/*
 * Holds the battle-time state of scripted extra waves, while the tables behind them stay read-only
 * behind const pointers. The list holds its items and each item its trigger through ObjRef. A met
 * condition raises the trigger's active flag; firing lowers it again and leaves its mark on the
 * item, as a count and a cooldown. Each item has a wave cursor of its own, so extra waves advance
 * independently of one another.
 */
#pragma once

#include <vector>

#include "engine/base/ObjRef.h"
#include "engine/base/Ref.h"
#include "game/battle/LevelController.h"

namespace lanehold {

class LevelActionItemConfig;
class LevelTriggerConfig;

/// One action's condition during a battle. Active from being met until its action fires.
class LevelTrigger : public Ref {
public:
    static LevelTrigger* create() { return makeAutoreleased<LevelTrigger>(); }

    const LevelTriggerConfig* getConfig() const { return config_; }
    void setConfig(const LevelTriggerConfig* config) { config_ = config; }
    bool getActive() const { return active_; }
    void setActive(bool active) { active_ = active; }
    int getMonsterEnterRangeNum() const { return enteredCount_; }
    void addMonsterEnterRangeNum() { ++enteredCount_; }

private:
    // Not owned: the table row must outlive this trigger.
    const LevelTriggerConfig* config_ = nullptr;
    bool active_ = false;
    // No method lowers this, so it counts entries over the trigger's whole life, across firings.
    int enteredCount_ = 0;
};

/// A scripted extra wave: its trigger, how often it has fired and its own wave cursor.
class LevelActionItem : public Ref {
public:
    static LevelActionItem* create() { return makeAutoreleased<LevelActionItem>(); }

    const LevelActionItemConfig* getConfig() const { return config_; }
    void setConfig(const LevelActionItemConfig* config) { config_ = config; }
    LevelTrigger* getTrigger() const { return trigger_; }
    void setTrigger(LevelTrigger* trigger) { trigger_ = trigger; }
    int getActiveNum() const { return firedCount_; }
    void addActiveNum() { ++firedCount_; }
    float getTimeToEndCooldown() const { return cooldownEnd_; }
    void setTimeToEndCooldown(float time) { cooldownEnd_ = time; }
    WaveDynamic& getWaveDynamic() { return wave_; }

private:
    // A point on the battle clock, not a duration. At 0 an item that has not fired is ready from
    // the start.
    float cooldownEnd_ = 0;
    WaveDynamic wave_;
    ObjRef<LevelTrigger> trigger_;
    int firedCount_ = 0;
    const LevelActionItemConfig* config_ = nullptr;
};

/// The scripted extra waves of the current level, in table order.
class LevelAction : public Ref {
public:
    static LevelAction* create() { return makeAutoreleased<LevelAction>(); }

    void addItem(LevelActionItem* item) { items_.emplace_back(item); }
    int getItemNum() const { return static_cast<int>(items_.size()); }
    // The index must lie in 0 to getItemNum() - 1, as the vector does not check it.
    LevelActionItem* getItem(int index) const { return items_[static_cast<std::size_t>(index)]; }
    const std::vector<ObjRef<LevelActionItem>>& getItems() const { return items_; }
    void reset() { items_.clear(); }

private:
    std::vector<ObjRef<LevelActionItem>> items_;
};

}  // namespace lanehold
