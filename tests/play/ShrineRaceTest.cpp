// The race for the shrine of stage 11, as a player follows it: each call of how full the shrine is comes when its
// door has let in as many of that side as the call says.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <utility>

#include "game/battle/LevelAction.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/StrongPoint.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelTriggerConfig.h"
#include "game/config/StrongPointConfig.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/ProfileRecords.h"
#include "pilot/BattlePlayer.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"
#include "pilot/Tactics.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

constexpr int kShrineStage = 11;
constexpr unsigned kWinningPace = 1;
/// A unit counted at the door is taken in at the site's next look, at most a swallow later.
constexpr float kIntakeSeconds = 1.5f;

/// A creature type as a player has raised it by this stage.
struct Raised {
    const char* type;
    int experience;
    /// A level bought early with gems, or 0.
    int earlyLevel;
};
constexpr Raised kRoster[] = {
    {"sprout", 600, 4}, {"stump", 300, 0}, {"thorn", 300, 3}, {"boar", 300, 0}, {"shell", 300, 0}};

/// What the shrine held of one side around a call: at the last look before it, and at most once the callers had been
/// taken in.
struct Held {
    float calledAt = 0;
    int before = 0;
    int soon = 0;
};

/// The call's side and the number it names, with what the shrine held.
using Calls = std::map<std::pair<TeamType, int>, Held>;

class ShrineRace : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(failedAssertionCount(), 0); }

    static int taken(TeamType team) {
        const StrongPointAttribute& row = *ConfigManager::shared()->getStrongPointConfig()->getStrongPoint("shrine");
        int remaining = 0;
        lane().forStrongPoint([&](StrongPoint* site) { remaining = site->getRemainAdmitNum(team); });
        return (team == TT_Player ? row.playerAdmitNum : row.npcAdmitNum) - remaining;
    }

    static void raiseTheRoster() {
        PlayerInfo& profile = *PlayerInfo::shared();
        winStages(kShrineStage - 1);
        for (const Raised& raised : kRoster) {
            MonsterTypeExpData& type = *profile.findMonsterData(raised.type);
            type.typeExp = raised.experience;
            if (raised.earlyLevel > 0) type.lockLevels.push_back(raised.earlyLevel);
        }
        profile.battleResourceLimitLevel = 2;
        profile.battleResourceSpeedLevel = 2;
        profile.findTrapRecord("camp")->level = 3;
    }

    /// Plays the stage from the lobby with a hand that touches at most every so many seconds (0: quickly), and notes
    /// every call of the shrine's fill.
    Calls play(float secondsPerTouch) {
        Calls calls;
        std::map<TeamType, int> lastSeen;
        const auto watch = [&](Moment moment) {
            if (moment != Moment::Fight || !battle().getLevelAction()) return;
            const float now = battle().getCurTime();
            for (const auto& item : battle().getLevelAction()->getItems()) {
                const LevelTriggerConfig::EnterRange& door = item->getTrigger()->getConfig()->range;
                if (!door.bEnable || item->getActiveNum() == 0) continue;
                const auto [call, isNew] = calls.try_emplace({door.team, door.enterNum});
                if (isNew) call->second = {now, lastSeen[door.team], 0};
                if (now - call->second.calledAt <= kIntakeSeconds) call->second.soon = taken(door.team);
            }
            for (const TeamType team : {TT_Player, TT_Enemy}) lastSeen[team] = taken(team);
        };
        Tactics tactics = Tactics::plain(kShrineStage);
        tactics.secondsPerTouch = secondsPerTouch;
        EXPECT_TRUE(goToLobby(pilot, raiseTheRoster));
        // A pace at which the quick hand wins: the calls up to the last come only in a battle that lasts.
        EXPECT_TRUE(BattlePlayer(pilot, tactics, watch, kWinningPace).play(kShrineStage));
        return calls;
    }

    LogCapture log;
    Pilot pilot;
};

/// Every call came when its side held about as many as it names, and the expected ones came.
void expectTrueCalls(const Calls& calls, TeamType side, std::initializer_list<int> expected) {
    for (const auto& [call, held] : calls) {
        const auto [team, count] = call;
        EXPECT_LE(held.before, count) << "team " << team << ", call " << count << " at " << held.calledAt << " s";
        // The one counted last may still fall in the doorway before the site takes it in.
        EXPECT_GE(held.soon, count - 1) << "team " << team << ", call " << count << " at " << held.calledAt << " s";
    }
    for (const int count : expected) EXPECT_TRUE(calls.contains({side, count})) << "team " << side << ", " << count;
}

TEST_F(ShrineRace, QuickSproutsHearHowFullTheyHaveTheShrine) {
    expectTrueCalls(play(0), TT_Player, {5, 10, 15, 20});
}

TEST_F(ShrineRace, ASlowHandHearsTheTinlingsFillIt) {
    expectTrueCalls(play(6), TT_Enemy, {5, 10, 13});
}

}  // namespace
}  // namespace lanehold
