#pragma once

#include <string>

namespace lanehold {

/// Everything the game reports about its players, so that no screen spells an event's name or attributes itself.
/// Reporting never changes the game's state.
class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    /// Calls `report` unless the key-value store's flag `key` is set, and sets it: once per installation.
    static void reportOnce(const std::string& key, void (*report)());

    static void onFirstCover();
    static void onFirstMap();
    static void onFirstChooseLevel();
    static void onSecondChooseLevel();
    static void onFirstBattle();
    static void onFirstUseSoldier();
    static void onFirstCollect();
    static void onUseObstacle();
    static void onUseFire();
    static void onHandleLevelReady();
    static void onShowLevelReadyLock();
    static void onOpenSoldierEvent();
    static void onOpenTrapEvent();
    static void onClickFightEvent();

    static void onUseObstacleTime(int level);
    static void onUseFireTime(int level);
    static void onUseBoltTime(int level);
    static void onLevelCountRecommend(int level);
    static void onPuaseCountRecommend(int level);
    static void onShowLaba(int level);

    static void onFightRequireEvent(int gems);
    static void onArmyLevleUpEvent(int gems, const std::string& name, int level, const std::string& place);
    static void onArmyFastEvent(int gems);
    static void onArchitectureLevleUpEvent(int gems, const std::string& name, int level, const std::string& place);
    static void onArchitectureFastEvent(int gems);
    static void onWinTimeEvent(int seconds);
    static void onLoseTimeEvent(int seconds);
    static void onFirstWinEvent(int gems, const std::string& name, int dif, int star);

    /// `results` points to three ints, 1 for each star condition that was met. Only levels 1 to 15 are reported.
    static void onFinishLevelResult(int level, const int* results);
    static void onStartLevel(int level);
    static void onEndLevel(bool won, int level);
};

}  // namespace lanehold
