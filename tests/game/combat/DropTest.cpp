/*
 * Follows the goods that fall from kills and hits: how they pop up, rise, blink and vanish, how a
 * tap or the player's service collects them, and which kind of goods a roll yields. The fixture
 * writes its files, starts a battle and binds a level whose resource table holds a single coin
 * row, so changing `coin` or `level` in a test changes the next roll. A drop is a child of the
 * lane until it is taken, then moves to `DropOutGoodsLayer` and is credited when it arrives. Gem
 * cooldowns run on the wall clock, while a drop's life and the slot machine run on battle time.
 */
#include <chrono>
#include <string>

#include "engine/base/WallClock.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/InputCommand.h"
#include "game/combat/AutoRemoveManager.h"
#include "game/combat/DropOutGoods.h"
#include "game/combat/DropOutGoodsController.h"
#include "game/combat/DropOutGoodsLayer.h"
#include "game/combat/SpecialItemController.h"
#include "game/config/BattleResourcesConfig.h"
#include "game/config/ConfigManager.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/support/BattleTest.h"
#include "support/TestSkeleton.h"

namespace lanehold {
namespace {

/// A running battle in which every kill drops one coin worth 7, and there are no gems.
class Drops : public BattleTest {
protected:
    // It serves two ends: as a weight equal to its table's total it makes the coin come on every
    // roll, and as the hurt score threshold it lies too high for ordinary hits to reach.
    static constexpr int kCertain = 1'000'000;
    // How long a drop takes to pop out, in seconds. The ages in the tests below count from its
    // end.
    static constexpr float kPopTime = 0.65f;

    void SetUp() override {
        writePicture("fonts/page.png", 8, 8);
        writeFile("fonts/num03.fnt", "common lineHeight=8\npage id=0 file=\"page.png\"\n");
        TestSkeleton().clip("explode", 0.2f).write("meteor");
        writeTable("bullets/bullet.csv",
                   "name,json,atlas,speed,maxDistance,explodeRange,hitHealth,hitFlyProbability,hitFlySpeed",
                   {"meteor,meteor.json,meteor.atlas,8,10,2,5,1,2;4"}, 3);
        // The font and the bullet table have to be on disk before the battle starts.
        start();

        // Works on a copy of the battle's own level row, so a test can change it freely.
        level = *data().getLevelAttribute();
        level.dropOut = {
            .hurtScoreThreshold = kCertain, .hurtMinDropOutNum = 2, .baseDeathPosability = 2, .deathMinDropOutNum = 1};
        coin.resourceValue = 7;
        coin.description = "+7";
        coin.hurtAppearPosability = coin.deathAppearPosability = table->hurtTotal = table->deathTotal = kCertain;
        // The level is bound by address, so the tests can still change `level` afterwards and the
        // next roll sees it. It must therefore live as long as the battle uses it.
        data().bindLevel({.row = &level, .resourceDrops = table});
        purse().initResourceData(1000, 0, 0);
    }

    static BattleLevelDataManager& data() { return *BattleLevelDataManager::shared(); }
    static PlayerBattleData& purse() { return *data().getPlayerBattleData(); }
    static const auto& drops() { return AutoRemoveManager::shared()->getDropOutGoods(); }

    /// A 40 by 40 drop above that x of the screen.
    ObjRef<DropOutGoods> drop(float screenX = 600) {
        DropOutGoodsController::deathDropOutGoods({screenX, 150}, 1);
        drops().back()->getIcon()->setContentSize({40, 40});
        // The reference keeps the goods alive after they leave the lane, so that a test can still
        // ask for their parent.
        return drops().back();
    }

    void tapDrop(const DropOutGoods* goods, Vec2 offset = {}) {
        // Taps go to the screen while drops lie on the lane, so the point is converted; the offset
        // is in lane units.
        tap(road().convertToWorldSpace(goods->getPosition() + offset));
    }

    Monster* enemyAt(float x) {
        InputCommand::buildExtraMonster(battle().getCurTime(), 0, 0, 1, &road());
        Monster* unit = units().back();
        // The extra unit is built for the player's side and becomes an enemy by betrayal.
        unit->betrayTeam(true);
        unit->placeOnRow(x);
        return unit;
    }

    // A gem drop worth 3, with a cooldown of 60 s and a multiple of 2 for the player who owns the
    // doubling. Until this is called no gem row exists and kills yield coins.
    void offerGems() {
        writeTable("level/diamoendProductConfig.csv", "index,diamondValue,deathAppearPosability,description",
                   {"0,3,1,gems"});
        writeTable("level/diamoendCommonConfig.csv", "coolDownTime", {"60"});
        writeTable("shopGoods/foreverGoods.csv", "diamondMultiple", {"2"});
        ConfigManager::shared()->loadDiamondConfig();
        ConfigManager::shared()->loadShopForeverGoodsConfig();
    }

    LevelAttributeItem level;
    ObjRef<BattleResourcesConfig> table = BattleResourcesConfig::create();
    // A reference into `table`, so it must be declared after it: members are initialised in the
    // order of their declaration.
    BattleResourceItem& coin = table->items.emplace_back();
};

// Ages after the pop: the drop is still rising at 0.9 s, rests at 420 by 2.5 s, is dark in a blink
// at 2.925 s, is half faded at 4.05 s and is gone by 4.85 s. Left untaken, it pays nothing.
TEST_F(Drops, PopRiseBlinkFadeAndGo) {
    const ObjRef<DropOutGoods> goods = drop();
    const float start = battle().getCurTime();
    EXPECT_EQ(goods->getPositionY(), 320);
    run(0.25f);
    EXPECT_NEAR(goods->getPositionY(), 340, 1.5f);
    EXPECT_NEAR(goods->getScale(), 0.5f, 0.01f);

    struct Moment {
        float time;
        float y;
        int opacity;
    };
    for (const Moment moment :
         {Moment{0.9f, 370, 255}, {2.5f, 420, 255}, {2.925f, 420, 0}, {3.05f, 420, 255}, {4.05f, 420, 127}}) {
        // Runs to an absolute time rather than by a span, so that frame rounding does not add up
        // from one moment to the next.
        runToClock(start + kPopTime + moment.time - kFrameTime);
        EXPECT_NEAR(goods->getPositionY(), moment.y, 2) << moment.time;
        EXPECT_NEAR(goods->getIcon()->getOpacity(), moment.opacity, 40) << moment.time;
    }
    runToClock(start + kPopTime + 4.85f);
    EXPECT_FALSE(goods->getParent());
    EXPECT_TRUE(drops().empty());
    EXPECT_EQ(purse().getBattleRes(), 0);
}

TEST_F(Drops, ATappedOneIsCreditedOnReachingItsCounter) {
    battle().setRadarUpdatePos(0.5f);
    step();
    const ObjRef<DropOutGoods> goods = drop(600);
    run(kPopTime + 2);
    // The box reaches an icon's width past the spinning icon to either side.
    tapDrop(goods, {90, 0});
    EXPECT_EQ(goods->getParent(), &road());
    // 57 to the side and down lies within the 60 that the box reaches at least, whatever angle the
    // spinning icon has.
    tapDrop(goods, {-57, -57});
    ASSERT_EQ(goods->getParent(), DropOutGoodsLayer::shared());
    const auto& label = dynamic_cast<BitmapLabel&>(*DropOutGoodsLayer::shared()->getChildren().back());
    EXPECT_EQ(label.getString(), "+7");
    EXPECT_TRUE(isNear(label.getPosition(), {600, 420}, 6));

    // The label flies to the counter at 1280 units a second. The checks stand three frames before
    // its arrival and two frames after, so the coin's 7 must be credited on arrival and not at the
    // tap.
    const float flight = label.getPosition().distanceTo(levelScene().getAddBattleResourcePos()) / 1280;
    run(flight - 3 * kFrameTime);
    EXPECT_EQ(purse().getBattleRes(), 0);
    run(5 * kFrameTime);
    EXPECT_EQ(purse().getBattleRes(), 7);
    run(1);
    EXPECT_TRUE(DropOutGoodsLayer::shared()->getChildren().empty());
}

// A person taps about once a second, where they last saw the drop: a finger a second behind its rise, or an icon's
// width to either side, still takes it; above the icon is where it never was.
TEST_F(Drops, ATapWhereTheDropWasASecondAgoTakesIt) {
    // Below the icon the same distance can hit or miss by age: -110 is taken at 1 s, while the
    // drop rises, but -90 is not at 3.2 s, when it has come to rest and the box is no longer
    // stretched.
    struct Case {
        float age;
        Vec2 offset;
        bool takes;
    };
    // The icon spins, so its box reaches 60 to 85 from its middle to the sides and down, and further down by what it
    // rose in the last second; up, 20 to 28.
    for (const Case& tap : {Case{0.5f, {0, -80}, true},
                            {0.5f, {0, -120}, false},
                            {1, {0, -110}, true},
                            {1, {0, -150}, false},
                            {2.3f, {0, -80}, true},
                            {3.2f, {0, -58}, true},
                            {3.2f, {0, -90}, false},
                            {1, {58, 0}, true},
                            {1, {90, 0}, false},
                            {1, {0, 15}, true},
                            {1, {0, 45}, false},
                            {1, {-58, 0}, true}}) {
        const ObjRef<DropOutGoods> goods = drop();
        run(kPopTime + tap.age);
        tapDrop(goods, tap.offset);
        EXPECT_EQ(goods->getParent() == DropOutGoodsLayer::shared(), tap.takes)
            << "at " << tap.age << " s, " << tap.offset.x << ", " << tap.offset.y;
        // Clears what the case left behind, so that no earlier drop can take the next tap.
        AutoRemoveManager::shared()->clearAll();
    }
}

// The drop's life is the battle's: a pause, the chest or a talk holds it where it lies.
TEST_F(Drops, LieStillWhileTheBattleIsHeld) {
    const ObjRef<DropOutGoods> goods = drop();
    run(kPopTime + 1);
    const float y = goods->getPositionY();
    battle().pauseGame();
    run(10);
    battle().resumeGame();
    EXPECT_EQ(goods->getPositionY(), y);
    // Only 1 + 1.5 = 2.5 s of its life have passed, although 10 s more went by during the pause.
    // Another 2.5 s makes 5, past the end at 4.85 s.
    run(1.5f);
    EXPECT_EQ(goods->getParent(), &road()) << "still to be taken, not yet blinking";
    EXPECT_EQ(goods->getIcon()->getOpacity(), 255);
    run(2.5f);
    EXPECT_FALSE(goods->getParent()) << "gone after its whole life in play";
}

// The drop is still there 2.7 s after its pop and gone at 2.9 s. The coin then flies like a tapped
// one, so the 7 is read a second later.
TEST_F(Drops, CollectThemselvesAfterTheirRestForAPlayerWhoOwnsThat) {
    PlayerInfo::shared()->goodsService |= PI_AutoCollect;
    drop();
    run(kPopTime + 2.7f);
    EXPECT_EQ(drops().size(), 1u);
    run(0.2f);
    EXPECT_TRUE(drops().empty());
    run(1);
    EXPECT_EQ(purse().getBattleRes(), 7);
}

TEST_F(Drops, HurtScoreBuysOneRollPerHit) {
    level.dropOut.hurtScoreThreshold = 100;
    Monster* victim = enemyAt(600);
    victim->setDropOutRatio(2);
    DropOutGoodsController::dropOutGoods(victim, 30, false);
    // The score a hit adds varies, but even the upper end of 96 stays below the threshold of 100,
    // so nothing may drop.
    EXPECT_NEAR(purse().getHurtScore(), 76, 20);
    EXPECT_TRUE(drops().empty());

    purse().resetHurtScore();
    purse().addHurtScore(250);
    DropOutGoodsController::dropOutGoods(victim, 30, true);
    // One roll costs 100, and 250 pays for just one per call although it would cover two. The
    // hit's own 30 is not added here, or more than 150 would be left. The roll yields two coins,
    // the minimum set for hurts.
    EXPECT_EQ(purse().getHurtScore(), 150);
    EXPECT_EQ(drops().size(), 2u);

    // An empty row still costs its 100 but leaves nothing on the lane.
    coin.isEmpty = true;
    DropOutGoodsController::dropOutGoods(victim, 30, true);
    EXPECT_EQ(purse().getHurtScore(), 50);
    EXPECT_EQ(drops().size(), 2u);
}

TEST_F(Drops, GemsReplaceAKillsCoinOncePerCooldown) {
    DropOutGoodsController::deathDropOutGoods({}, 0);
    EXPECT_TRUE(drops().empty());
    EXPECT_TRUE(drop(100)->isBattleResource()) << "there is no gem row yet";

    offerGems();
    EXPECT_EQ(drop(200)->getText(), "gems");
    // The cooldown must be exceeded, not just reached: at 60 s the kill still gives a coin, at 61
    // s gems again.
    passTime(std::chrono::seconds(60));
    EXPECT_TRUE(drop(300)->isBattleResource());
    passTime(std::chrono::seconds(1));
    PlayerInfo::shared()->goodsService |= PI_DiamondMultiple;
    const ObjRef<DropOutGoods> doubled = drop(600);
    // 3 gems times the multiple of 2. The doubled drop shows its number in place of the row's
    // description.
    EXPECT_EQ(doubled->getText(), "6");

    const int gems = levelScene().getDiamond();
    run(1);
    tapDrop(doubled, {-10, 0});
    run(1);
    EXPECT_EQ(levelScene().getDiamond(), gems + 6);
    EXPECT_EQ(purse().getLevelGainDiamond(), 6);
}

TEST_F(Drops, ALastGemDropAheadOfTheClockCountsAsNow) {
    offerGems();
    const auto now = static_cast<int>(wallClock::seconds());
    // A time 30 days ahead, as when the clock was set back. Taken as it stands, it would hold back
    // gems for all those days; instead it is reset to now and the usual 60 s begin.
    PlayerInfo::shared()->diamondDropOutTime.setValue(now + 30 * kSecondsPerDay);
    EXPECT_TRUE(drop(100)->isBattleResource()) << "the cooldown starts again from now";
    EXPECT_EQ(PlayerInfo::shared()->diamondDropOutTime.getValue(), now);
    passTime(std::chrono::seconds(60));
    EXPECT_TRUE(drop(200)->isBattleResource());
    passTime(std::chrono::seconds(1));
    EXPECT_EQ(drop(300)->getText(), "gems");
}

TEST_F(Drops, TheSlotMachineStopsTheBattleOncePerTenMinutesOfPlay) {
    level.gamblingFate = 1;
    // 598 s plus the first 3 s of play pass the 600 s. The count then restarts at -3, which
    // cancels the seconds already played in this battle, so that it stands at 0.
    PlayerInfo::shared()->gamblingTime.setValue(598);
    DropOutGoodsController::boxDropOutGoods({});
    EXPECT_TRUE(battle().isInGame());

    run(3.2f);
    DropOutGoodsController::boxDropOutGoods({});
    EXPECT_TRUE(battle().bPauseGame());
    EXPECT_EQ(PlayerInfo::shared()->gamblingTime.getValue(), -3);
}

TEST_F(Drops, AnItemPaysEndsTheCooldownsAndDropsItsMissile) {
    coin.isReduceCD = true;
    coin.bulletName = "meteor";
    MonsterManager::shared()->startBuild(0, battle().getCurTime(), 100);
    const Monster* victim = enemyAt(620);
    const ObjRef<DropOutGoods> item = drop(600);
    // The item was rolled before its row turned empty, so the tap must still pay its 7.
    coin.isEmpty = true;
    run(1);

    tapDrop(item, {-10, 0});
    // Paid at the tap itself, unlike a plain coin, which is credited after its flight.
    EXPECT_EQ(purse().getBattleRes(), 7);
    run(0.5f);
    // Little more than 1.5 s have passed since the build started; it is the item that completes
    // it.
    EXPECT_GE(MonsterManager::shared()->getProgress(0, battle().getCurTime()), 1);
    EXPECT_EQ(victim->getState(), MonsterState::BombFalldown);
    EXPECT_EQ(victim->getHealth(), 30 - 5 + 1 - 5);
    EXPECT_GT(victim->getPositionX(), 620);
}

TEST_F(Drops, MissileIdsCountDownAndStartOver) {
    // The counter is static and outlives a test, so it is set here, one step before its end. A
    // known bullet takes it to -100000, an unknown one uses up no number, and the next known one
    // starts over at -1.
    SpecialItemController::minSpecialItemID = -99999;
    for (const auto& [bullet, next] : {std::pair{"meteor", -100000}, {"unknown", -100000}, {"meteor", -1}}) {
        SpecialItemController::createItem({600, 400}, bullet, false, 0, 0);
        EXPECT_EQ(SpecialItemController::minSpecialItemID, next);
    }
}

}  // namespace
}  // namespace lanehold
