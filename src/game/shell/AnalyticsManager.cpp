/*
 * Turns what happens in the game into named events and hands them to whichever agent is installed
 * at that moment. Small helpers cover the common shapes: a bare id, an id with the level as its
 * label, and an id with attributes and a number. Apart from `reportOnce`, nothing here remembers
 * what was sent: a handler sends at every call, even one named for a first time, so a caller that
 * wants it once passes it through `reportOnce`.
 */
#include "game/shell/AnalyticsManager.h"

#include "engine/io/KeyValueStore.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/shell/AnalyticsAgent.h"

namespace lanehold {
namespace {

constexpr int kLastReportedLevel = 15;

void send(const char* id) {
    AnalyticsAgent::shared().event(id);
}

// The level travels as a text label, not as the event's value: level 7 is sent as "7".
void sendLevel(const char* id, int level) {
    AnalyticsAgent::shared().event(id, std::to_string(level));
}

// The attributes are taken by value, so the event id goes into a private copy. It is written last
// and would replace an "eventId" entry that a caller had put in.
void sendValue(const char* id, const char* eventId, int value, AnalyticsAgent::Attributes attributes = {}) {
    attributes["eventId"] = eventId;
    AnalyticsAgent::shared().event(id, attributes, value);
}

}  // namespace

// The flag is set only after `report` returns, so a run that ends in between sends the report
// again at the next chance instead of losing it. A plain function pointer carries no arguments or
// captures, which suits the handlers without parameters, such as `onFirstMap`.
void AnalyticsManager::reportOnce(const std::string& key, void (*report)()) {
    if (keyValueStore::getBool(key)) return;
    report();
    keyValueStore::setBool(key, true);
}

void AnalyticsManager::onFirstCover() {
    send("firstCover");
}

void AnalyticsManager::onFirstMap() {
    send("firstMap");
}

void AnalyticsManager::onFirstChooseLevel() {
    send("firstChooseLevel");
}

void AnalyticsManager::onSecondChooseLevel() {
    send("seeLevelMsg");
}

void AnalyticsManager::onFirstBattle() {
    send("firstBattle");
}

void AnalyticsManager::onFirstUseSoldier() {
    send("firstUseSoldier");
}

void AnalyticsManager::onFirstCollect() {
    send("firstCollect");
}

void AnalyticsManager::onUseObstacle() {
    send("useObstacle");
}

void AnalyticsManager::onUseFire() {
    send("useFire");
}

void AnalyticsManager::onHandleLevelReady() {
    send("handleLevelReady");
}

void AnalyticsManager::onShowLevelReadyLock() {
    send("showLevelReady");
}

void AnalyticsManager::onOpenSoldierEvent() {
    send("openArmy");
}

void AnalyticsManager::onOpenTrapEvent() {
    send("openMagic");
}

void AnalyticsManager::onClickFightEvent() {
    send("clickFight");
}

void AnalyticsManager::onUseObstacleTime(int level) {
    sendLevel("useObstacleTime", level);
}

void AnalyticsManager::onUseFireTime(int level) {
    sendLevel("useFireTime", level);
}

void AnalyticsManager::onUseBoltTime(int level) {
    sendLevel("useBoltTime", level);
}

void AnalyticsManager::onLevelCountRecommend(int level) {
    sendLevel("levelCountRecommend", level);
}

void AnalyticsManager::onPuaseCountRecommend(int level) {
    sendLevel("puaseCountRecommend", level);
}

void AnalyticsManager::onShowLaba(int level) {
    sendLevel("showLaba", level);
}

void AnalyticsManager::onFightRequireEvent(int gems) {
    sendValue("FightRequire", "2", gems);
}

// The gems are the event's number and the rest are attributes: 30 gems for level 2 go out as value
// 30 with level "2", the name, the place and eventId "3".
void AnalyticsManager::onArmyLevleUpEvent(int gems, const std::string& name, int level, const std::string& place) {
    sendValue("clickUpLevelA", "3", gems, {{"name", name}, {"level", std::to_string(level)}, {"place", place}});
}

void AnalyticsManager::onArmyFastEvent(int gems) {
    sendValue("ArmyFast", "4", gems);
}

void AnalyticsManager::onArchitectureLevleUpEvent(int gems, const std::string& name, int level,
                                                  const std::string& place) {
    sendValue("clickUpLevelM", "5", gems, {{"name", name}, {"level", std::to_string(level)}, {"place", place}});
}

void AnalyticsManager::onArchitectureFastEvent(int gems) {
    sendValue("ArchitectureFast", "6", gems);
}

void AnalyticsManager::onWinTimeEvent(int seconds) {
    sendValue("WinTime", "5", seconds);
}

void AnalyticsManager::onLoseTimeEvent(int seconds) {
    sendValue("LoseTime", "5", seconds);
}

void AnalyticsManager::onFirstWinEvent(int gems, const std::string& name, int dif, int star) {
    sendValue("FirstWin", "5", gems, {{"name", name}, {"dif", std::to_string(dif)}, {"star", std::to_string(star)}});
}

// The range is checked before `results` is read, so the pointer does not matter for a level
// outside it. Keys count from 1 while the array counts from 0: results 1, 0, 1 at level 4 become
// "whatFinish4" with 1=1, 2=0, 3=1. A value other than 1 counts as not met.
void AnalyticsManager::onFinishLevelResult(int level, const int* results) {
    if (level < 1 || level > kLastReportedLevel) return;
    AnalyticsAgent::Attributes met;
    for (int star = 0; star < kStarConditions; ++star) met[std::to_string(star + 1)] = results[star] == 1 ? "1" : "0";
    AnalyticsAgent::shared().event("whatFinish" + std::to_string(level), met);
}

// Not bound by the level range of `onFinishLevelResult`: the start and the end of a level are
// passed on whatever its number.
void AnalyticsManager::onStartLevel(int level) {
    AnalyticsAgent::shared().startLevel(level);
}

void AnalyticsManager::onEndLevel(bool won, int level) {
    AnalyticsAgent::shared().endLevel(won, level);
}

}  // namespace lanehold
