/*
 * Puts chosen rows into the promotion table and plays up to the pause and result screens to see
 * which goods are offered and what a purchase does. The rows must be in place before a screen
 * draws its promotion. Gems are set straight in the profile and read back through the scene. The
 * tests cover the weights, goods that cannot rise further, the price limit, a locked building and
 * the refreshed price.
 */
#include <map>
#include <string>
#include <vector>

#include "ResultsTest.h"
#include "game/config/ConfigManager.h"
#include "game/upgrades/LockPayLayer.h"
#include "game/upgrades/SoldierLvUpLayer.h"
#include "game/upgrades/UpgradeLine.h"

namespace lanehold {
namespace {

class Offer : public ResultsTest {
protected:
    struct Row {
        std::string goods;
        int win = 1;
        int loss = 1;
        int pause = 1;
    };

    /// Replaces the shipped promotion table.
    static void offer(const std::vector<Row>& rows) {
        // The shared table is handed out as const, hence the cast. The change outlives this call,
        // so each test sets its own rows.
        auto& offers = const_cast<PromotionInfoConfig*>(ConfigManager::shared()->getPromotionInfoConfig())->offers;
        offers.clear();
        for (const Row& row : rows) {
            const int number = static_cast<int>(offers.size()) + 1;
            // Rows are numbered from 1. Goods that the profile knows as a creature become type 1,
            // and anything else becomes type 2.
            offers[number] = {.id = number,
                              .goodsName = row.goods + "_name",
                              .description = row.goods + "_about",
                              .type = profile().findMonsterData(row.goods) ? "1" : "2",
                              .goodsId = row.goods,
                              .successWeight = row.win,
                              .failWeight = row.loss,
                              .pauseWeight = row.pause,
                              .offPos = {}};
        }
    }

    static bool offers(Node* screen, const std::string& goods) {
        return sight::label(*screen, localText(goods + "_name"));
    }
    // Built anew on each call and returned by value; raising one temporary is seen by the next,
    // because the level is kept in the profile.
    static UpgradeLine sprout() { return UpgradeLine::ofSoldier("sprout").value(); }
    static void setGems(int gems) { profile().diamondNum.setValue(gems); }
};

TEST_F(Offer, IsDrawnByTheWeightsOfTheOccasion) {
    ASSERT_TRUE(launchInto(kPlainStage));
    offer({{"sprout", 1, 0, 5}, {"stump", 0, 1, 0}, {"slinger", 0, 0, 15}});
    ASSERT_TRUE(openPause());
    std::map<std::string, int> draws;
    for (int i = 0; i < 400; ++i) {
        pause()->dealPromotion();
        for (const char* goods : {"sprout", "stump", "slinger"}) draws[goods] += offers(pause(), goods);
    }
    // The pause weights are 5, 0 and 15, so the sprout should take 5/20 of 400 draws, which is
    // 100; the tolerance of 40 absorbs chance.
    EXPECT_NEAR(draws["sprout"], 100, 40);
    EXPECT_EQ(draws["stump"], 0);
    EXPECT_EQ(draws["sprout"] + draws["slinger"], 400);

    // The last offer drawn has just come up.
    pilot.run(1);
    pilot.back();
    // On a loss only the stump has weight and on a win only the sprout, so a single draw is
    // certain.
    ASSERT_TRUE(lose());
    EXPECT_TRUE(offers(result(), "stump"));
    ASSERT_TRUE(press("onReplayItemUp") && win());
    EXPECT_TRUE(offers(result(), "sprout"));
}

TEST_F(Offer, SkipsWhatIsAtItsHighestLevelAndSellsNothingWhenAllIs) {
    ASSERT_TRUE(launchInto(kPlainStage));
    while (!sprout().isAtHighestLevel()) sprout().raise();
    setGems(100'000);
    ASSERT_TRUE(openPause());

    struct Case {
        std::vector<Row> rows;
        bool offersStump;
    };
    // At 99 to 1 the sprout would nearly always come up if its highest level did not rule it out.
    // With both weights at 0 the second row is still offered, but a stump at 0 beside a sprout
    // that cannot rise yields no offer.
    for (const auto& [rows, offersStump] : {Case{{{"stump"}, {"sprout", 99, 99, 99}}, true},
                                            {{{"slinger", 0, 0, 0}, {"stump", 0, 0, 0}}, true},
                                            {{{"stump", 0, 0, 0}, {"sprout"}}, false},
                                            {{}, false}}) {
        offer(rows);
        pause()->dealPromotion();
        EXPECT_EQ(offers(pause(), "stump"), offersStump);
        EXPECT_FALSE(offers(pause(), "sprout"));
        if (offersStump) continue;
        ASSERT_TRUE(press("onClickBuy", pause()));
        EXPECT_EQ(scene().getDiamond(), 100'000);
    }
}

TEST_F(Offer, NeedsMoreThanItsPriceAndRaisesACreatureInThePausedBattle) {
    ASSERT_TRUE(launchInto(kPlainStage, [] { profile().findMonsterData("sprout")->typeExp = 30; }));
    offer({{"sprout"}});
    const int price = sprout().current().price;
    ASSERT_TRUE(openPause());
    EXPECT_TRUE(sight::label(*pause(), std::to_string(price)));

    // Gems equal to the price are refused; with one more the purchase goes through and leaves 1.
    setGems(price);
    ASSERT_TRUE(press("onClickBuy", pause()));
    EXPECT_EQ(scene().getDiamond(), price);
    EXPECT_EQ(sprout().level(), 1);

    setGems(price + 1);
    ASSERT_TRUE(press("onClickBuy", pause()));
    EXPECT_EQ(scene().getDiamond(), 1);
    // The 30 earned earlier are kept on top of the 100 that the purchase adds.
    EXPECT_EQ(profile().findMonsterData("sprout")->typeExp, 130);
    // The battle counts levels from 0, so 1 here is what the upgrade line calls level 2.
    EXPECT_EQ(data().getMonsterLevel("sprout"), 1);
    EXPECT_EQ(profile().soldierUpgradeCoolTime.getValue(), 0);
    EXPECT_TRUE(sight::label(*pause(), std::to_string(sprout().current().price)));
    EXPECT_TRUE(battle().bPauseGame());
}

TEST_F(Offer, OfALockedBuildingUnlocksItFirstAndThenSellsOneLevelATap) {
    ASSERT_TRUE(launchInto(kPlainStage));
    offer({{"totem"}});
    setGems(100'000);
    ASSERT_TRUE(lose());
    pilot.run(kSettleSeconds);

    ASSERT_TRUE(press("onClickBuy", result()));
    EXPECT_EQ(scene().getDiamond(), 100'000);
    ASSERT_TRUE(press("onClickLock", findScreen<LockPayLayer>()));
    EXPECT_EQ(profile().findTrapRecord("totem")->lockLevels, std::vector{1});

    // Read between the unlock and the purchase, as the price moves with the level. The unlock
    // itself took 2,000 of the 100,000 gems.
    const int price = UpgradeLine::ofTrap("totem")->current().price;
    ASSERT_TRUE(press("onClickBuy", result()));
    EXPECT_EQ(profile().getTrapBuildLevel("totem"), 2);
    EXPECT_EQ(scene().getDiamond(), 98'000 - price);
}

TEST_F(Offer, ShowsTheNewPriceAfterALevelWasBoughtOnTheLevelUpScreen) {
    ASSERT_TRUE(launchInto(kPlainStage));
    offer({{"sprout"}});
    setGems(100'000);
    ASSERT_TRUE(lose());

    Node* levelUp = scene().getSoldierLayer();
    ASSERT_TRUE(press("onClickSoldier", result()) && press("onClickLvUp", levelUp));
    ASSERT_EQ(sprout().level(), 2);
    ASSERT_TRUE(press("onClickX", levelUp));
    pilot.run(kSettleSeconds);
    EXPECT_EQ(scene().getSceneState(), SceneState::Result);
    EXPECT_TRUE(sight::label(*result(), std::to_string(sprout().current().price)));
}

}  // namespace
}  // namespace lanehold
