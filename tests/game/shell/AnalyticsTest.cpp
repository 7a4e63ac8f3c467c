/*
 * Sends each analytics operation in a table to a recording agent and compares the one line it
 * leaves with the expected text. A second test sends an event with no agent installed and finds it
 * in the log instead. Agents install themselves for their own lifetime, so the two routes are
 * chosen simply by whether one exists.
 */
#include <utility>

#include "RecordingAgent.h"
#include "game/shell/AnalyticsManager.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

using A = AnalyticsManager;
// Only an entry equal to 1 is reported as 1: the 2 in the last place comes out as 3=0 in the
// whatFinish lines.
constexpr int kResults[] = {1, 0, 2};

TEST(Analytics, EveryOperationReachesTheAgentExactly) {
    // Lambdas without captures convert to plain function pointers, so calls with arguments fit the
    // same table. A null text means that nothing may be reported, as for levels 0 and 16, just
    // outside the range 1 to 15. Attributes are expected in the alphabetical order of their keys.
    const std::pair<void (*)(), const char*> cases[] = {
        {A::onFirstCover, "firstCover"},
        {A::onFirstMap, "firstMap"},
        {A::onFirstChooseLevel, "firstChooseLevel"},
        {A::onSecondChooseLevel, "seeLevelMsg"},
        {A::onFirstBattle, "firstBattle"},
        {A::onFirstUseSoldier, "firstUseSoldier"},
        {A::onFirstCollect, "firstCollect"},
        {A::onUseObstacle, "useObstacle"},
        {A::onUseFire, "useFire"},
        {A::onHandleLevelReady, "handleLevelReady"},
        {A::onShowLevelReadyLock, "showLevelReady"},
        {A::onOpenSoldierEvent, "openArmy"},
        {A::onOpenTrapEvent, "openMagic"},
        {A::onClickFightEvent, "clickFight"},
        {[] { A::onUseObstacleTime(-3); }, "useObstacleTime '-3'"},
        {[] { A::onUseFireTime(4); }, "useFireTime '4'"},
        {[] { A::onUseBoltTime(5); }, "useBoltTime '5'"},
        {[] { A::onLevelCountRecommend(6); }, "levelCountRecommend '6'"},
        {[] { A::onPuaseCountRecommend(7); }, "puaseCountRecommend '7'"},
        {[] { A::onShowLaba(8); }, "showLaba '8'"},
        {[] { A::onFightRequireEvent(90); }, "FightRequire eventId=2 #90"},
        {[] { A::onArmyLevleUpEvent(120, "Imp", 2, "soldierLvUp"); },
         "clickUpLevelA eventId=3 level=2 name=Imp place=soldierLvUp #120"},
        {[] { A::onArmyFastEvent(11); }, "ArmyFast eventId=4 #11"},
        {[] { A::onArchitectureLevleUpEvent(80, "Mine", 3, "promotion"); },
         "clickUpLevelM eventId=5 level=3 name=Mine place=promotion #80"},
        {[] { A::onWinTimeEvent(61); }, "WinTime eventId=5 #61"},
        {[] { A::onLoseTimeEvent(62); }, "LoseTime eventId=5 #62"},
        {[] { A::onFirstWinEvent(700, "Ford", 1, 3); }, "FirstWin dif=1 eventId=5 name=Ford star=3 #700"},
        {[] { A::onArchitectureFastEvent(12); }, "ArchitectureFast eventId=6 #12"},
        {[] { A::onFinishLevelResult(1, kResults); }, "whatFinish1 1=1 2=0 3=0"},
        {[] { A::onFinishLevelResult(15, kResults); }, "whatFinish15 1=1 2=0 3=0"},
        {[] { A::onFinishLevelResult(0, kResults); }, nullptr},
        {[] { A::onFinishLevelResult(16, kResults); }, nullptr},
        {[] { A::onStartLevel(9); }, "<start 9>"},
        {[] { A::onEndLevel(true, 9); }, "<won 9>"},
        {[] { A::onEndLevel(false, 9); }, "<failed 9>"},
    };
    for (const auto& [report, call] : cases) {
        // A new agent for each case, so its list holds the calls of that case alone.
        const RecordingAgent agent;
        report();
        // The whole list is compared, so a second, unwanted call fails too.
        EXPECT_EQ(agent.calls, call ? std::vector<std::string>{call} : std::vector<std::string>{});
    }
}

TEST(Analytics, WithoutAnAgentEventsGoToTheLog) {
    const LogCapture log;
    A::onWinTimeEvent(61);
    // The log writes the number as value=61, where the recording agent would note #61.
    EXPECT_TRUE(log.has("WinTime eventId=5 value=61"));
}

}  // namespace
}  // namespace lanehold
