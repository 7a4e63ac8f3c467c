/*
 * Checks what a player's progress opens and how that is announced after a battle. A test fills the
 * profile, calls initData on the locks to record what is open already, adds progress, and lets
 * endBattle work out and collect the difference. UnlockController is also asked directly with
 * hand-made conditions, and PlayerBattleData shows what a locked level means for a battle.
 */
#include "ProfileTest.h"
#include "game/config/UnlockConfig.h"
#include "game/core/Translation.h"
#include "game/profile/LockDataManager.h"
#include "game/profile/PlayerBattleData.h"
#include "game/profile/UnlockController.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Unlocks : public ProfileTest {
protected:
    Unlocks() {
        // The text file is UTF-16 little-endian: a byte order mark, then a zero byte after each
        // ASCII letter. One-letter texts let the whole announcement be compared as a short string.
        std::string units = "\xff\xfe";
        for (const char letter : std::string("spear2=S\ncamp2=C\nlimit1=L\nspeed1=V")) units += {letter, '\0'};
        writeFile("language/texts", units);
        writeFile("language/AllFile.lst", "texts");
        Translation::initLanguage();
    }

    // The calculations run before the lists are fetched. The lists are fixture members, so names
    // from an earlier call are still in them at the next.
    void endBattle() {
        locks.calUnlockMonster(&profile);
        locks.calUnlockTrap(&profile);
        locks.calUnlockResLevel(&profile);
        locks.getUnlockMonster(newMonsters);
        locks.getUnlockTrap(newTraps);
    }

    LockDataManager locks;
    std::vector<std::string> newMonsters;
    std::vector<std::string> newTraps;
};

TEST_F(Unlocks, EachKindMeasuresItsOwnProgress) {
    // Stage 1-2 is complete; 1-1 has every star but lacks the crown.
    for (const int dif : {0, 1, 2})
        win(1, 1, dif, 3, dif == 0 ? std::vector<std::string>{"ring"} : std::vector<std::string>{});
    win(1, 2, 0, 3, {"ring", "key"});
    win(1, 2, 1, 3);
    win(2, 1, 0, 2);
    profile.addHurtCarrerData(0, 2, 5, 50);
    profile.addHurtCarrerData(0, 2, 1, 10);
    profile.addHurtCarrerData(1, 2, 20, 200);
    profile.addHurtCarrerData(1, 3, 400, 4000);
    profile.addHurtCarrerData(2, 2, 8000, 4000000000);
    profile.costDiamond.setValue(500);

    // Worked from the wins above: stars on difficulties 0 and 2 are 3 + 3 + 2 + 3 = 11, and the
    // ring won on two stages counts as one item. Kills for career 2 are 5 + 1 + 20 = 26; damage
    // takes in career 3 too, for 50 + 10 + 200 + 4000 = 4260.
    const std::pair<UnlockCondition, int> cases[] = {
        {{0, {}, {}, {}, UT_CompletedLevels, ""}, 1},
        {{0, {0}, {3}, {}, UT_LevelsWithStars, ""}, 2},
        {{0, {0, 1}, {2, 3}, {}, UT_LevelsWithStars, ""}, 5},
        {{0, {0, 2}, {}, {}, UT_Stars, ""}, 11},
        {{0, {}, {}, {}, UT_Items, ""}, 2},
        {{0, {}, {}, {"key", "crown"}, UT_Items, ""}, 1},
        {{0, {0, 1}, {2}, {}, UT_KillsByCareer, ""}, 26},
        {{0, {0, 1}, {2, 3}, {}, UT_DamageByCareer, ""}, 4260},
        {{0, {}, {}, {}, UT_GemsSpent, ""}, 500},
    };
    for (auto [condition, expected] : cases) {
        SCOPED_TRACE(condition.unlockType);
        int progress = -1;
        int num = -1;
        // Meeting the number exactly is enough; one more is refused, and both outputs are filled
        // in on refusal too.
        condition.num = expected;
        EXPECT_TRUE(UnlockController::isUnlock(&condition, &profile, progress, num));
        ++condition.num;
        EXPECT_FALSE(UnlockController::isUnlock(&condition, &profile, progress, num));
        EXPECT_EQ(progress, expected);
        EXPECT_EQ(num, expected + 1);
    }

    int progress = 0;
    int num = 0;
    // This damage sums to 4000000200, above the int maximum of 2147483647; wrapped to 32 bits it
    // would be negative and miss even a target of 1.
    const UnlockCondition beyondAnInt{1, {1, 2}, {2}, {}, UT_DamageByCareer, ""};
    EXPECT_TRUE(UnlockController::isUnlock(&beyondAnInt, &profile, progress, num));
}

TEST_F(Unlocks, WithNothingToCountAConditionHoldsAndReportsNothing) {
    int progress = -1;
    int num = -1;
    for (const UnlockType kind : {UT_Always, UT_LevelsWithStars, UT_Stars}) {
        const UnlockCondition condition{9, {}, {}, {}, kind, ""};
        EXPECT_TRUE(UnlockController::isUnlock(&condition, &profile, progress, num));
    }
    EXPECT_TRUE(UnlockController::isUnlock("unknown", progress, num));
    EXPECT_EQ(progress + num, -2);
}

TEST_F(Unlocks, ABattleAnnouncesWhatItOpenedAndTheNextOneDoesNot) {
    locks.initData(&profile);
    endBattle();
    EXPECT_FALSE(locks.isUnlockNewAttribute());

    win(1, 1, 0, 2);
    profile.addHurtCarrerData(0, 3, 1, 0);
    endBattle();
    EXPECT_THAT(newMonsters, ElementsAre("bow"));
    EXPECT_THAT(newTraps, ElementsAre("tower"));
    EXPECT_TRUE(locks.isUnlockNewAttribute());
    EXPECT_EQ(locks.getUnlockText(), "SCLV");

    locks.initData(&profile);
    endBattle();
    // Two names are left from the first battle, so a total of 2 means that the second one added
    // nothing.
    EXPECT_EQ(newMonsters.size() + newTraps.size(), 2u);
    EXPECT_FALSE(locks.isUnlockNewAttribute());
}

TEST_F(Unlocks, WhatWasUnlockedEarlyOrHasNoRowIsNotAnnounced) {
    // Presets what the win would otherwise announce for units, buildings and the limit, which
    // leaves the speed text "V" as the only news.
    profile.findMonsterData("spear")->lockLevels = {2};
    profile.findMonsterData("bow")->typeExp = 20;
    profile.findTrapRecord("camp")->level = 7;
    profile.findTrapRecord("tower")->lockLevels = {1};
    profile.limitLockLevels = {1};
    locks.initData(&profile);

    win(1, 1, 0, 2);
    endBattle();
    EXPECT_THAT(newMonsters, IsEmpty());
    EXPECT_THAT(newTraps, IsEmpty());
    EXPECT_EQ(locks.getUnlockText(), "V");
}

TEST_F(Unlocks, AUnitFightsUnlessItsCurrentLevelIsLocked) {
    PlayerBattleData battle;
    const auto startBattle = [&] {
        locks.initData(&profile);
        battle.initMonsterData(profile.monsterDatas, &locks);
    };
    startBattle();
    EXPECT_TRUE(battle.isCanUseMonster("spear"));
    EXPECT_TRUE(locks.isMonsterLevelLock("spear", 1));
    EXPECT_FALSE(battle.isCanUseMonster("bow"));

    // Experience 10 lifts both units by one level. That takes the bow off its locked level 0, but
    // puts the spear on level 1, which was just shown to be locked.
    profile.findMonsterData("spear")->typeExp = 10;
    profile.findMonsterData("bow")->typeExp = 10;
    startBattle();
    EXPECT_FALSE(battle.isCanUseMonster("spear"));
    EXPECT_EQ(battle.getMonsterLevel("bow"), 1);
    EXPECT_EQ(battle.getMonsterLevel(2), 1);
}

}  // namespace
}  // namespace lanehold
