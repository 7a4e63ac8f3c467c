// What outlives a process. Each launch but a test's last runs in a child process.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/WallClock.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "game/battle/LevelScene.h"
#include "game/battle/LevelState.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/TouchQueue.h"
#include "game/core/DebugConsole.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/SavePlayerInfo.h"
#include "game/upgrades/UpgradeCooldown.h"
#include "game/upgrades/UpgradeLine.h"
#include "object/VFileSystemEngine.h"
#include "pilot/BattlePlayer.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

std::string describeProgress() {
    const PlayerInfo& profile = *PlayerInfo::shared();
    std::string text = formatText("gems %d", profile.diamondNum.getValue());
    for (int stage = 1; !profile.isLockSmallLevel(1, stage); ++stage)
        text += formatText(", stage %d with %d stars", stage, profile.getLevelStarNum(1, stage));
    return text;
}

/// The last battle's length tells two plays apart that end with the same stars; the whole profile in memory, as a save
/// would write it, follows.
std::string describePlay() {
    const std::string path = files::writablePath() + "inMemory.xml";
    SavePlayerInfo saved;
    PlayerInfo::shared()->fillSaved(saved);
    VFileSystemEngine fileSystem;
    if (!saved.saveToFile(&fileSystem, path, oo::FT_Xml)) return "unwritten";
    return describeProgress() +
           formatText(", %.4f s\n", static_cast<double>(RoadLevelLayer::shared()->getLevelBattleTime())) +
           files::read(path).value_or("");
}

bool playStage(Pilot& pilot, int stage) {
    const std::optional<BattleReport> report = BattlePlayer(pilot, Tactics::plain(stage)).play(stage);
    return report && report->won;
}

LevelState battleState() {
    return RoadLevelLayer::shared()->getLevelState();
}

/// Into stage 10, whose win closes with a talk, won there at once by the console: the talk shows.
bool winAStageWithAClosingTalk(Pilot& pilot) {
    constexpr int kStage = 10;
    Tactics idle = Tactics::plain(kStage);
    idle.fights = false;
    if (!goToLobby(pilot, [] { winStages(kStage - 1); }) || !startStage(pilot, kStage) ||
        !BattlePlayer(pilot, idle).fight(0))
        return false;
    onConsoleCommand("win");
    return pilot.runUntil([] { return battleState() == LS_EndTalk; }, 5);
}

/// Taps the talk away; the short delay before the result follows.
bool closeTheTalk(Pilot& pilot) {
    return pilot.runUntil(
        [&] {
            if (battleState() != LS_EndTalk) return true;
            pilot.tap(Rect::at({}, winSize()).center());
            return false;
        },
        60);
}

class Relaunch : public testing::Test {
protected:
    /// Gives what `flight` returns. The pilot then quits as closing the window does, which is where every way of
    /// ending the game leads.
    std::string launchAndQuit(const PilotSettings& settings, const std::function<std::string(Pilot&)>& flight) {
        const std::string answerFile = scratch.path() + "answer";
        const auto fly = [&] {
            std::string answer;
            {
                Pilot pilot(settings);
                answer = flight(pilot);
            }
            files::writeFileAtomically(answerFile, answer);
            std::_Exit(EXIT_SUCCESS);
        };
        EXPECT_EXIT(fly(), testing::ExitedWithCode(EXIT_SUCCESS), "");
        return files::read(answerFile).value_or("");
    }

    /// Gives what `flight` returns. The process is killed at that moment, with no chance to save.
    std::string launchAndKill(const PilotSettings& settings, const std::function<std::string(Pilot&)>& flight) {
        const std::string answerFile = scratch.path() + "answer";
        const auto fly = [&] {
            Pilot pilot(settings);
            files::writeFileAtomically(answerFile, flight(pilot));
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(fly(), testing::KilledBySignal(SIGKILL), "");
        return files::read(answerFile).value_or("");
    }

    static int realSeconds() {
        using namespace std::chrono;
        return static_cast<int>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
    }
    /// The end of the creatures' level-up wait, as the folder holds it.
    int savedWaitEnd() const {
        VFileSystemEngine fileSystem;
        const auto saved =
            oo::objectCast<SavePlayerInfo>(oo::OObject::loadFromFile(&fileSystem, saves.path() + "playerInfo.xml"));
        return saved ? SavePlayerInfo::getValue(saved->soldierUpgradeCoolTime) : 0;
    }

    LogCapture log;
    TemporaryFolder saves;
    TemporaryFolder scratch;
};

TEST_F(Relaunch, AWinIsSafeAsSoonAsItsResultShows) {
    const std::string won = launchAndKill({.saveFolder = saves.path()}, [](Pilot& pilot) {
        const bool fought = goToLobby(pilot) && startStage(pilot, 1) && BattlePlayer(pilot, Tactics::plain(1)).fight();
        return fought ? describeProgress() : "stuck";
    });

    Pilot pilot({.saveFolder = saves.path()});
    ASSERT_TRUE(goToLobby(pilot));
    EXPECT_EQ(describeProgress(), won);
    EXPECT_GT(LevelScene::shared()->getDiamond(), 0);
    EXPECT_GT(PlayerInfo::shared()->getLevelStarNum(1, 1), 0);
    EXPECT_TRUE(startStage(pilot, 2));
}

TEST_F(Relaunch, AWinIsKeptByAQuitDuringItsClosingTalkOrTheDelayBeforeItsResult) {
    // What the folder holds once the result has shown, as it has always kept it.
    const std::string shown = launchAndKill({.saveFolder = saves.path()}, [](Pilot& pilot) {
        const bool decided = winAStageWithAClosingTalk(pilot) && closeTheTalk(pilot);
        const auto resultShows = [] { return LevelScene::shared()->getSceneState() == SceneState::Result; };
        return decided && pilot.runUntil(resultShows, 5) ? describeProgress() : "stuck";
    });
    ASSERT_NE(shown, "stuck");
    ASSERT_NE(shown.find("stage 10 with"), std::string::npos) << shown;

    const std::vector<std::pair<const char*, std::function<bool(Pilot&)>>> quits{
        {"during the talk", [](Pilot&) { return battleState() == LS_EndTalk; }},
        {"during the delay", [](Pilot& pilot) { return closeTheTalk(pilot) && battleState() == LS_EndDelay; }},
    };
    for (const auto& [moment, lastSteps] : quits) {
        const TemporaryFolder folder;
        const std::string quit = launchAndQuit({.saveFolder = folder.path()}, [&](Pilot& pilot) {
            return winAStageWithAClosingTalk(pilot) && lastSteps(pilot) ? "quit" : "stuck";
        });
        ASSERT_EQ(quit, "quit") << moment;
        const std::string kept = launchAndKill({.saveFolder = folder.path()}, [](Pilot& pilot) {
            return goToLobby(pilot) ? describeProgress() : "stuck";
        });
        EXPECT_EQ(kept, shown) << moment;
    }
}

TEST_F(Relaunch, AWaitGoesOnWithTheTimeItHadLeftOnTheClockOfItsFolder) {
    constexpr int kWait = 150;
    const auto startAWaitAndQuit = [&] {
        {
            Pilot pilot({.saveFolder = saves.path()});
            if (!goToLobby(pilot)) std::_Exit(EXIT_FAILURE);
            upgradeCooldown::start(Tab_Soldiers, kWait);
        }
        std::_Exit(EXIT_SUCCESS);
    };
    // The wait ends kWait after the moment the first run quit, which lies between these two readings of the real clock;
    // a slow second launch only shortens what is left.
    const auto beforeFirstRun = realSeconds();
    EXPECT_EXIT(startAWaitAndQuit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    const auto afterFirstRun = realSeconds();
    EXPECT_GE(savedWaitEnd(), beforeFirstRun + kWait - 1);
    EXPECT_LE(savedWaitEnd(), afterFirstRun + kWait + 1);

    // The profile is read as the lobby is built, and the wait is reckoned on the real clock up to then. From there on
    // it runs on the pilot's clock, which the lobby's way in moves on by seconds that may take no real time at all.
    Pilot pilot({.saveFolder = saves.path()});
    std::time_t pilotSecondsAtRead = 0;
    int realSecondsAtRead = 0;
    ASSERT_TRUE(goToLobby(pilot, [&] {
        pilotSecondsAtRead = wallClock::seconds();
        realSecondsAtRead = realSeconds();
    }));
    const auto pilotSecondsSinceRead = wallClock::seconds() - pilotSecondsAtRead;
    const auto timeLeft = PlayerInfo::shared()->soldierUpgradeCoolTime.getValue() - wallClock::seconds();
    const auto sinceFirstRun = realSecondsAtRead - beforeFirstRun;
    EXPECT_LE(timeLeft, kWait + 1 - pilotSecondsSinceRead) << "nor capped";
    EXPECT_GE(timeLeft, kWait - sinceFirstRun - pilotSecondsSinceRead - 1) << "not over";
    EXPECT_GT(timeLeft, 0);
    EXPECT_EQ(PlayerInfo::shared()->trapNextUpgradeTime.getValue(), 0) << "a wait never started";
}

TEST_F(Relaunch, APilotKilledAfterASaveLeavesAPersonsFolderOnTheRealClock) {
    constexpr int kWait = 150;
    const auto beforeTheRun = realSeconds();
    const std::string answer = launchAndKill({.saveFolder = saves.path()}, [](Pilot& pilot) {
        if (!goToLobby(pilot)) return "stuck";
        upgradeCooldown::start(Tab_Soldiers, kWait);
        PlayerInfo::shared()->saveData();
        return "saved";
    });
    ASSERT_EQ(answer, "saved");
    EXPECT_GE(savedWaitEnd(), beforeTheRun + kWait - 1);
    EXPECT_LE(savedWaitEnd(), realSeconds() + kWait + 1);
}

TEST_F(Relaunch, ACopyOfAFolderInThePilotsRunKeepsThePilotsClock) {
    constexpr int kWait = 150;
    // Saved in the middle of a run, as the pilot's own copies are, so the file holds times of the pilot's clock.
    const std::string end =
        launchAndKill({.saveFolder = saves.path(), .isSaveOnTheRealClock = false}, [](Pilot& pilot) {
            if (!goToLobby(pilot)) return std::string("stuck");
            upgradeCooldown::start(Tab_Soldiers, kWait);
            PlayerInfo::shared()->saveData();
            return std::to_string(PlayerInfo::shared()->soldierUpgradeCoolTime.getValue());
        });

    Pilot pilot({.saveFolder = saves.path(), .isSaveOnTheRealClock = false});
    ASSERT_TRUE(goToLobby(pilot));
    EXPECT_EQ(std::to_string(PlayerInfo::shared()->soldierUpgradeCoolTime.getValue()), end);
}

TEST_F(Relaunch, ARecordedPlayRepeatsExactlyAndLeavesThePlayersOwnSaveAlone) {
    const std::string record = scratch.path() + "play.rec";
    const std::string played = launchAndKill({.saveFolder = scratch.path(), .recordFile = record}, [](Pilot& pilot) {
        const bool won = goToLobby(pilot) && playStage(pilot, 1) && playStage(pilot, 2) && playStage(pilot, 3);
        stopRecord();
        return won ? describePlay() : "lost";
    });
    launchAndKill({.saveFolder = saves.path()}, [](Pilot& pilot) {
        goToLobby(pilot, [] { winStages(9); });
        PlayerInfo::shared()->saveData();
        return "";
    });
    const std::optional<std::string> ownSave = files::read(saves.path() + "playerInfo.xml");
    ASSERT_TRUE(ownSave);

    {
        Pilot pilot({.saveFolder = saves.path(), .replayFile = record});
        ASSERT_TRUE(isReplay());
        ASSERT_TRUE(pilot.runUntil([] { return !isReplay(); }, 3 * BattlePlayer::kPatienceSeconds));
        EXPECT_EQ(describePlay(), played);
    }
    EXPECT_EQ(files::read(saves.path() + "playerInfo.xml"), ownSave);
}

TEST_F(Relaunch, ARecordingMadeAtOneWidthReplaysAlikeOnTheRealRenderer) {
    constexpr Size kWide{1136, 640};
    const std::string record = scratch.path() + "wide.rec";
    const std::string played =
        launchAndKill({.pixels = kWide, .saveFolder = scratch.path(), .recordFile = record}, [](Pilot& pilot) {
            const bool won = goToLobby(pilot) && playStage(pilot, 1) && playStage(pilot, 2);
            stopRecord();
            return won ? describePlay() : "lost";
        });
    ASSERT_NE(played, "lost");

    Pilot pilot({.pixels = kWide,
                 .drawing = HeadlessPlatform::Drawing::Offscreen,
                 .saveFolder = saves.path(),
                 .replayFile = record});
    constexpr int kFramesPerPicture = 30;
    int frames = 0;
    const auto drawnUntilTheEnd = [&] {
        if (++frames % kFramesPerPicture == 0) Director::shared().drawScene();
        return !isReplay();
    };
    ASSERT_TRUE(pilot.runUntil(drawnUntilTheEnd, 2 * BattlePlayer::kPatienceSeconds));
    EXPECT_EQ(describePlay(), played);
}

}  // namespace
}  // namespace lanehold
