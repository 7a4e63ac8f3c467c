#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/base/Log.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/profile/PlayerInfo.h"
#include "pilot/BattlePlayer.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"
#include "support/EngineTest.h"

namespace lanehold {

/// The shipped game in the pilot's hands. A test fails if the game reports a failed assertion.
class PlayTest : public testing::Test {
protected:
    /// It has free spots and buildings with icons, but neither a tutorial nor the selection.
    static constexpr int kPlainStage = 3;

    PlayTest() = default;
    explicit PlayTest(const PilotSettings& settings) : pilot(settings) {}

    void TearDown() override { EXPECT_EQ(failedAssertionCount(), 0); }

    static LevelScene& scene() { return *LevelScene::shared(); }
    static PlayerInfo& profile() { return *PlayerInfo::shared(); }

    /// From launch into the running battle, as a repeat, so that no talk is due. `prepare` may change the profile
    /// further.
    bool launchInto(int stage, const std::function<void()>& prepare = {}) {
        const auto setUpProfile = [&] {
            winStages(stage);
            if (prepare) prepare();
        };
        return goToLobby(pilot, setUpProfile) && startStage(pilot, stage) && standBy(0);
    }

    /// Only answers what holds the battle up, until it has run so long or its result shows.
    bool standBy(float untilSeconds = BattlePlayer::kPatienceSeconds) {
        Tactics idle = Tactics::plain(profile().battleLevel->smallLevel);
        idle.fights = false;
        return BattlePlayer(pilot, idle).fight(untilSeconds);
    }

    bool press(std::string_view handler, Node* screen = nullptr) { return tapButton(pilot, handler, screen); }

    LogCapture log;
    Pilot pilot;
};

}  // namespace lanehold
