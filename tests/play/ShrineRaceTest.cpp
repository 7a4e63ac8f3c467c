// The race at the sunken shrine of stage 11, as a player follows it: the strip's two counters are the battle's own,
// ours counting the blue Tinlings scrapped and theirs our folk fallen; both move as the race runs; the calls name no
// number that the battle does not hold; and every Tinling, and nothing else of the machines, wears the shrine's blue.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/DamageRules.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/hud/HUD.h"
#include "game/hud/InGamePrompt.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/ProfileRecords.h"
#include "game/support/Sight.h"
#include "pilot/BattlePlayer.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"
#include "pilot/Tactics.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

constexpr int kShrineStage = 11;

/// A creature type as a player has raised it by this stage.
struct Raised {
    const char* type;
    int experience;
    /// A level bought early with gems, or 0.
    int earlyLevel;
};
constexpr Raised kRoster[] = {
    {"sprout", 600, 4}, {"stump", 300, 0}, {"thorn", 300, 3}, {"boar", 300, 0}, {"shell", 300, 0}};

bool isTinling(const Monster& unit) {
    return unit.getNpcName().starts_with("tinling");
}

/// As a player tells it: plainly more blue than red.
bool looksBlue(Monster& unit) {
    const Color3 tint = getEffectColor(&unit);
    return tint.b > tint.r + 60;
}

std::vector<int> numbersIn(const std::string& text) {
    std::vector<int> numbers;
    for (std::size_t at = 0; at < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        numbers.push_back(std::stoi(text.substr(at, end - at)));
        at = end;
    }
    return numbers;
}

/// One side's counter, as the strip last showed it.
struct Count {
    int shown = 0;
    int goal = 0;
};

/// What a player saw of the race.
struct Race {
    bool won = false;
    Count ours;
    Count theirs;
    /// Frames on which the strip showed another count than the battle's.
    std::vector<std::string> strayCounts;
    /// Numbers that a call named and no goal holds.
    std::set<int> strayNumbers;
    int tinlingsSeen = 0;
    int plainTinlings = 0;
    int blueMachines = 0;
};

class ShrineRace : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(failedAssertionCount(), 0); }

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

    static void lookAtTheStrip(Race& race) {
        for (const bool isOurs : {true, false}) {
            const PlayerBattleCountData& count = BattleLevelDataManager::shared()->getCountData(isOurs);
            const int shown = std::min(count.getGamePro(), count.getGoalNum());
            const std::string text = std::to_string(shown) + "/" + std::to_string(count.getGoalNum());
            if (!sight::label(*HUD::shared(), text)) race.strayCounts.push_back(text);
            (isOurs ? race.ours : race.theirs) = {shown, count.getGoalNum()};
        }
    }

    static void listenToTheCalls(Race& race) {
        for (const std::string& text : sight::texts(*InGamePrompt::shared())) {
            for (const int number : numbersIn(text)) {
                if (number != race.ours.goal && number != race.theirs.goal) race.strayNumbers.insert(number);
            }
        }
    }

    static void lookAtTheMachines(Race& race) {
        RoadLevelLayer::shared()->getRoad()->forEachMonster(TT_Enemy, [&race](Monster* unit) {
            if (unit->isDead()) return;
            if (isTinling(*unit)) {
                ++race.tinlingsSeen;
                race.plainTinlings += !looksBlue(*unit);
            } else {
                race.blueMachines += looksBlue(*unit);
            }
        });
    }

    /// Plays the stage from the lobby with a hand that touches at most every so many seconds (0: quickly).
    Race play(float secondsPerTouch) {
        Race race;
        const auto watch = [&race](Moment moment) {
            if (moment != Moment::Fight) return;
            lookAtTheStrip(race);
            listenToTheCalls(race);
            lookAtTheMachines(race);
        };
        Tactics tactics = Tactics::plain(kShrineStage);
        tactics.secondsPerTouch = secondsPerTouch;
        EXPECT_TRUE(goToLobby(pilot, raiseTheRoster));
        const std::optional<BattleReport> report = BattlePlayer(pilot, tactics, watch).play(kShrineStage);
        EXPECT_TRUE(report.has_value());
        race.won = report && report->won;
        return race;
    }

    LogCapture log;
    Pilot pilot;
};

/// The strip kept the battle's count, the calls told no other number, and the Tinlings stood out.
void expectAPlainRace(const Race& race) {
    EXPECT_EQ(race.ours.goal, 15);
    EXPECT_EQ(race.theirs.goal, 30);
    EXPECT_TRUE(race.strayCounts.empty()) << "first " << race.strayCounts.front() << " of " << race.strayCounts.size();
    EXPECT_TRUE(race.strayNumbers.empty()) << "first " << *race.strayNumbers.begin();
    EXPECT_GT(race.tinlingsSeen, 0);
    EXPECT_EQ(race.plainTinlings, 0);
    EXPECT_EQ(race.blueMachines, 0);
}

/// Ours counted Tinlings alone, and theirs our own creatures alone, guards and shades too, but not the stakes.
void expectCountsOfTheRightUnits() {
    BattleLevelDataManager& battle = *BattleLevelDataManager::shared();
    for (const auto& [name, kills] : battle.getCountData(true).getTargetCounts()) {
        EXPECT_TRUE(name.starts_with("tinling")) << name << " " << kills;
    }
    for (const auto& [name, losses] : battle.getCountData(false).getTargetCounts()) {
        const MonsterUpgradeConfig* firstLevel = ConfigManager::shared()->getMonsterUpgradeConfig(name, 1);
        ASSERT_NE(firstLevel, nullptr) << name << " " << losses;
        EXPECT_NE(ConfigManager::shared()->getMonsterConfig(firstLevel->name)->career, kObstacleCareer) << name;
    }
}

TEST_F(ShrineRace, AQuickHandWinsItWellAheadWhileTheirsMovesToo) {
    const Race race = play(0);
    expectAPlainRace(race);
    expectCountsOfTheRightUnits();
    EXPECT_TRUE(race.won);
    EXPECT_GE(race.ours.shown, 10);
    EXPECT_GT(race.theirs.shown, 0);
    EXPECT_LT(race.theirs.shown, race.theirs.goal / 2);
}

TEST_F(ShrineRace, ASlowHandSeesBothCountsClimb) {
    const Race race = play(6);
    expectAPlainRace(race);
    expectCountsOfTheRightUnits();
    EXPECT_GE(race.ours.shown, 5);
    EXPECT_GE(race.theirs.shown, 10);
}

}  // namespace
}  // namespace lanehold
