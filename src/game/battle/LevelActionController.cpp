/*
 * Turns battle events into extra waves in two steps. The event handlers test each item's condition
 * and only raise its trigger; tickAction then fires the raised ones by counting the firing,
 * starting the cooldown and placing the item's wave cursor. initLevelAction has to fill the list
 * first, because the handlers use each item's trigger and config without a null test. Events that
 * arrive while an item is used up or cooling down are dropped, not queued.
 */
#include "game/battle/LevelActionController.h"

#include "engine/base/FunctionRef.h"
#include "engine/base/Log.h"
#include "game/battle/LevelAction.h"
#include "game/battle/RoadNode.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelTriggerConfig.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"

namespace lanehold {
namespace {

constexpr int kAnyCareer = 0;

/// Activates, among the items that may fire, the triggers whose condition `isMet`.
void activateWhere(float now, LevelAction* action, FunctionRef<bool(const LevelTriggerConfig&, LevelTrigger&)> isMet) {
    if (!action) return;
    for (const LevelActionItem* item : action->getItems()) {
        LevelTrigger& trigger = *item->getTrigger();
        // The test for readiness comes first because isMet may have side effects: onMonsterMove
        // counts entries in it, and entries during a cooldown must not count. The flag is only
        // ever raised here, so a later event that fails the condition does not take it back.
        if (isCanActive(now, item) && isMet(*trigger.getConfig(), trigger)) trigger.setActive(true);
    }
}

int countUnitsBetween(const RoadNode& road, TeamType team, float left, float right) {
    int count = 0;
    road.forEachMonster(team, [&](const Monster* unit) { count += isInRange(unit->getPositionX(), left, right); });
    return count;
}

}  // namespace

bool isCanActive(float now, const LevelActionItem* item) {
    const int limit = item->getConfig()->maxNum;
    // With maxNum 2, an item that has fired twice fails 2 < 2 and is used up. A cooldown that ends
    // exactly at `now` counts as over.
    return (limit == LevelActionItemConfig::kUnlimited || item->getActiveNum() < limit) &&
           item->getTimeToEndCooldown() <= now;
}

// Rows without a known trigger are logged and left out, so every item added here has a trigger
// with a config. The list is not cleared first: a second call appends the rows again.
void LevelActionController::initLevelAction(LevelAction* action, const LevelActionConfig* config) {
    if (!action || !config) return;
    for (const LevelActionItemConfig* row : config->items) {
        if (row->trigger.empty()) {
            logLine("trigger name is empty");
            continue;
        }
        const LevelTriggerConfig* condition = ConfigManager::shared()->getLevelTriggerConfig(row->trigger);
        if (!condition) {
            logLine("can not find trigger:%s", row->trigger.c_str());
            continue;
        }
        LevelActionItem* item = LevelActionItem::create();
        item->setConfig(row);
        item->setTrigger(LevelTrigger::create());
        item->getTrigger()->setConfig(condition);
        action->addItem(item);
    }
}

void LevelActionController::onDecFoundationHealth(float now, LevelAction* action, int oldHealth, int newHealth,
                                                  int maxHealth, TeamType team) {
    activateWhere(now, action, [&](const LevelTriggerConfig& condition, LevelTrigger&) {
        const auto& building = condition.foundation;
        // The table gives a fraction of full health, and the cast rounds down: 0.5 of 125 gives
        // 62.
        const int threshold = static_cast<int>(building.health * static_cast<float>(maxHealth));
        // Only the hit that crosses the threshold counts. At 62, a hit from 70 to 62 does not, the
        // next from 62 to 55 does, and one from 55 to 40 no longer does.
        return building.bEnable && building.team == team && oldHealth >= threshold && newHealth < threshold;
    });
}

void LevelActionController::onMonsterMove(float now, LevelAction* action, float oldX, float newX, RoadNode* road,
                                          TeamType team, int career) {
    activateWhere(now, action, [&](const LevelTriggerConfig& condition, LevelTrigger& trigger) {
        const auto& range = condition.range;
        if (!range.bEnable || range.team != team || (range.career != kAnyCareer && range.career != career))
            return false;

        // The bounds are fractions of the road: 0.25 on a road of length 800 is 200.
        const float left = range.leftRange * static_cast<float>(road->getMaxLength());
        const float right = range.rightRange * static_cast<float>(road->getMaxLength());
        // Only a step from outside to inside is an entry. A step that leaps over the whole range
        // is none, and a unit standing exactly on a bound is still outside.
        if (isInRange(oldX, left, right) || !isInRange(newX, left, right)) return false;

        trigger.addMonsterEnterRangeNum();
        // Either test is enough. With enterNum 3, the third entry matches and the fourth does not,
        // but any entry can still raise the trigger when enough units of the team are inside at
        // once.
        return trigger.getMonsterEnterRangeNum() == range.enterNum ||
               countUnitsBetween(*road, team, left, right) >= range.containNum;
    });
}

void LevelActionController::onPayContinueGame(float now, LevelAction* action) {
    activateWhere(now, action,
                  [](const LevelTriggerConfig& condition, LevelTrigger&) { return condition.payContinueGame.bEnable; });
}

void LevelActionController::onTime(float now, LevelAction* action) {
    activateWhere(now, action, [now](const LevelTriggerConfig& condition, LevelTrigger&) {
        // This stays true once the time has passed, so the item fires again after each cooldown
        // until maxNum is reached.
        return condition.timeLine.bEnable && now > condition.timeLine.timeToActive;
    });
}

void LevelActionController::tickAction(float now, LevelAction* action) {
    if (!action) return;
    // Time conditions are judged first so that they can fire within this same tick.
    onTime(now, action);
    for (LevelActionItem* item : action->getItems()) {
        if (!isCanActive(now, item) || !item->getTrigger()->getActive()) continue;
        item->addActiveNum();
        item->setTimeToEndCooldown(now + item->getConfig()->cooldownTime);
        // This overwrites the whole cursor, so a run of this item that is still going is replaced
        // by the new one.
        LevelController::initDynamic(now, item->getWaveDynamic(), BattleLevelDataManager::shared()->getLevelConfig(),
                                     item->getConfig()->wave);
        item->getTrigger()->setActive(false);
    }
}

}  // namespace lanehold
