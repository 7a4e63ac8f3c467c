/*
 * Checks the tables behind drops, gems, level limits, star rewards and the cost of ending a wait.
 * Each test writes a few small tables, loads them through the shared manager and asks its getters,
 * with cells chosen to show what blank, zero, negative or absent values lead to. Weighted draws
 * are repeated and their counts compared with the expected shares.
 */
#include "ConfigTest.h"
#include "game/config/BattleResourceLevelConfig.h"
#include "game/config/BattleResourcesConfig.h"
#include "game/config/DiamondProductConfig.h"
#include "game/config/PromotionInfoConfig.h"
#include "game/config/ShopForeverGoodsConfig.h"

namespace lanehold {
namespace {

using EconomyTables = ConfigTest;

constexpr int kDraws = 6000;
// The widest spread here, for a share of one half, is the root of 6000 * 0.5 * 0.5, about 39, so
// 150 leaves nearly four deviations on either side.
constexpr int kScatter = 150;

TEST_F(EconomyTables, OneRollInTheTotalPlusOneDropsNothing) {
    table("drops.csv", {"id,hurtAppearPosability,escapeAppearPosability,isEmpty", "sap,3,,", "unlisted,0,0,",
                        "escape,-2,4,", "dud,1,,1", "big,1,,"});
    config.loadBattleResourcesConfig("drops.csv");
    const BattleResourcesConfig& drops = *config.getBattleResourcesCfg("drops.csv");
    // The row whose weights are both 0 is left out; the one with -2 stays because of its 4.
    EXPECT_EQ(drops.items.size(), 4u);
    EXPECT_TRUE(drops.isCanDropOutForHurt());
    EXPECT_FALSE(drops.isCanDropOutForDeath());

    std::map<std::string, int> drawn;
    for (int i = 0; i < kDraws; ++i) {
        bool isEmpty = false;
        const int index = drops.randomItemForHurt(isEmpty);
        ++drawn[isEmpty ? "nothing" : drops.items.at(index).id];
    }
    // The weights 3, 1 and 1 make 5, with -2 counting as none, and one roll is added: 3/6 for sap,
    // 1/6 for big and 2/6 for nothing, from dud and the spare roll. The size is checked first,
    // since drawn[] adds any name it lacks.
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_NEAR(drawn["sap"], 3000, kScatter);
    EXPECT_NEAR(drawn["big"], 1000, kScatter);
    EXPECT_NEAR(drawn["nothing"], 2000, kScatter);
}

TEST_F(EconomyTables, TheSpareRollGoesToTheFirstGem) {
    table("level/diamoendProductConfig.csv", {"index,deathAppearPosability", "1,1", "2,3"});
    config.loadAllConfig();
    int first = 0;
    // Weights 1 and 3 give five rolls with the spare one; two of them, 2400 in 6000, yield index
    // 0.
    for (int i = 0; i < kDraws; ++i) first += config.getDiamondProductCfg()->randomDropOut() == 0;
    EXPECT_NEAR(first, 2400, kScatter);
    EXPECT_EQ(config.getDiamondProductCfg()->getCoolDownTime(), 0);
}

TEST_F(EconomyTables, LevelsAndRewardsCountFromZero) {
    table("battleResource/battleResourceLimit.csv",
          {"level,num,price,offside", "1,200,50,3;4", "2,300,,", ",400,,", "4,500,,"});
    table("starEvaluation/StarEvaluationProduct.csv", {"starNum,scale,firstWinScale", "9,0,0", "9,1.5,3"});
    table("level/promotion.csv", {"id,pauseWeight", "7,1", ",", "9,2"});
    config.loadAllConfig();
    // Level 0 reads the row marked 1. The row without a level leaves level 2 without an entry: its
    // cap is 0, and neither 400 nor 500 takes the place.
    for (auto [level, cap] : {std::pair{-1, 0}, {0, 200}, {1, 300}, {2, 0}}) {
        EXPECT_EQ(config.getBattleResourceLimit(level), cap) << "level " << level;
    }
    EXPECT_EQ(config.getBattleResourceLimitItem(0)->offside, (Vec2{3, 4}));
    EXPECT_EQ(config.getBattleResourceLimitPrice(1), 0);
    EXPECT_EQ(config.getBattleResourceLimitPrice(2), 10000);
    EXPECT_EQ(config.getBattleResourceSpeed(0), 0);
    EXPECT_EQ(config.getStarProductScale(1), 1.5f);
    EXPECT_EQ(config.getStarFirstWinScale(1), 3);
    EXPECT_EQ(config.getStarProductScale(2), 0);
    EXPECT_EQ(config.getPromotionInfoConfig()->offers.at(3).id, 9);
}

TEST_F(EconomyTables, EndingAWaitCostsByTheStepBegun) {
    table("battleResource/battleResourceCostConfig.csv",
          {"trapEndCDTime,trapEndCDCost,trapEndBuildTime,trapEndBuildCost", "0,3,2,"});
    config.loadAllConfig();
    // A step length of 0 must not be divided by, and a blank cost taken as 0 would make the second
    // price 0.
    EXPECT_EQ(config.getTrapEndCDPrice(12.5f), 9);
    EXPECT_EQ(config.getTrapEndBuildPrice(4.9f), 10);
}

TEST_F(EconomyTables, TheGemMultipleNeverTakesGemsAway) {
    // 2.9 is cut down to 2, while results below 1 are raised to 1.
    for (auto [cell, multiple] : {std::pair{"2.9", 2}, {"0.5", 1}, {"", 1}}) {
        table("shopGoods/foreverGoods.csv", {"diamondMultiple", cell});
        config.loadShopForeverGoodsConfig();
        EXPECT_EQ(config.getForeverGoodsCfg()->getDiamondMultiple(), multiple) << cell;
    }
    // The last pass left a blank cell: the field holds 0, and only the getter turns it into 1.
    EXPECT_EQ(config.getForeverGoodsCfg()->diamondMultiple, 0);
}

}  // namespace
}  // namespace lanehold
