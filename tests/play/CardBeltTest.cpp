#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/config/MonsterConfig.h"
#include "game/hud/HudGeometry.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/SoldierCard.h"
#include "game/hud/TransmitBelt.h"
#include "game/monsters/Monster.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

class CardBelt : public testing::Test {
protected:
    static constexpr int kCardStage = 8;

    void SetUp() override {
        ASSERT_TRUE(goToLobby(pilot, [] { winStages(kCardStage); }) && startStage(pilot, kCardStage));
        ASSERT_TRUE(pilot.runUntil([] { return belt().getCardNum() == TransmitBelt::kCapacity; }, 40));
    }

    static TransmitBelt& belt() { return *LevelScene::shared()->getTb(); }
    static const SoldierCard* card(std::size_t place) { return belt().getCards().at(place); }

    static std::vector<std::string> deployed() {
        std::vector<std::string> names;
        RoadLevelLayer::shared()->getRoad()->forEachMonster(
            TT_Player, [&](Monster* unit) { names.push_back(unit->getConfig()->name); });
        return names;
    }

    LogCapture log;
    Pilot pilot;
};

TEST_F(CardBelt, SixCardsQueueAndTheOneUnderTheLiftedFingerIsDeployed) {
    EXPECT_FALSE(MonsterBar::shared()->isVisible());
    pilot.run(8);
    ASSERT_EQ(belt().getCardNum(), 6);
    for (std::size_t place = 0; place < 6; ++place) {
        EXPECT_TRUE(isNear(worldPositionOf(card(place)), {300 + 100 * static_cast<float>(place), 90}, 1)) << place;
    }

    pilot.drag({300, 90}, {300, 300}, 0.2f);
    EXPECT_EQ(belt().getCardNum(), 6);
    const std::string second = card(1)->getEnemy()->name;
    const SoldierCard* third = card(2);
    pilot.drag({300, 90}, {400, 90}, 0.2f);
    EXPECT_THAT(deployed(), testing::ElementsAre(second));
    ASSERT_EQ(card(1), third);

    for (const float x : {450.0f, 400.0f, 400.0f}) {
        pilot.run(1);
        EXPECT_NEAR(worldPositionOf(third).x, x, 3);
    }
}

TEST_F(CardBelt, NoCardOutlivesItsBattle) {
    const std::size_t pieces = belt().getChildren().size() - TransmitBelt::kCapacity;
    LevelScene::shared()->reStartGame();
    EXPECT_TRUE(belt().isVisible());
    EXPECT_EQ(belt().getCardNum(), 0);
    EXPECT_EQ(belt().getChildren().size(), pieces);
}

}  // namespace
}  // namespace lanehold
