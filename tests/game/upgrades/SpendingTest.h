/*
 * Starts the game through a pilot and gives tests of purchases their set-up: arrive sets wins and
 * gems in the callback it hands to goToLobby, press taps a button by its handler's name, and
 * TearDown fails the test unless failedAssertionCount is 0.
 */
#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/profile/PlayerInfo.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"
#include "support/EngineTest.h"

namespace lanehold {

/// The shipped game from launch, by touch. Prices and levels are looked up, so that the tables can be retuned.
class SpendingTest : public testing::Test {
protected:
    explicit SpendingTest(float width = 960) : pilot({.pixels = {width, 640}}) {}
    void TearDown() override { EXPECT_EQ(failedAssertionCount(), 0); }

    // A failed ASSERT_TRUE returns from arrive alone, so the test body runs on unless it checks
    // for a fatal failure itself.
    void arrive(int stagesWon, int gemsOwned) {
        ASSERT_TRUE(goToLobby(pilot, [=] {
            winStages(stagesWon);
            setGems(gemsOwned);
        }));
    }
    void press(std::string_view handler, Node* screen = nullptr) {
        ASSERT_TRUE(tapButton(pilot, handler, screen)) << handler;
    }

    static int gems() { return LevelScene::shared()->getDiamond(); }
    static void setGems(int count) { PlayerInfo::shared()->diamondNum.setValue(count); }
    static PlayerInfo& profile() { return *PlayerInfo::shared(); }
    static const ConfigManager& tables() { return *ConfigManager::shared(); }

    LogCapture log;
    Pilot pilot;
};

}  // namespace lanehold
