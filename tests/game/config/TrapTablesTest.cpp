/*
 * Checks how effect, bullet and trap tables become records linked by name, and how the trap list
 * and its upgrade rows are looked up. Each test writes small tables, runs one loader or the full
 * load, and then queries the shared config. In the effect and trap tables two filler rows follow
 * the column names, so data begins in the fourth line; bullet and upgrade tables have data from
 * the second line on.
 */
#include "ConfigTest.h"
#include "game/config/AttachEffect.h"
#include "game/config/TrapConfig.h"
#include "game/config/TrapUpgradeCfg.h"

namespace lanehold {
namespace {

using TrapTables = ConfigTest;

TEST_F(TrapTables, AnEffectHasThePartsThatItsCellsSwitchOn) {
    struct Case {
        std::string column;
        std::string cell;
        int flags;
    };
    // Some columns switch a part on by being filled, so speed "0" sets 0x1. Others go by value, so
    // bHide "0" sets nothing. An attachment needs its bone; a json cell alone leaves the flags at
    // 0.
    const Case cases[] = {
        {"speed", "0", 0x1},
        {"cage", "0;0;1;1", 0x2},
        {"wall", "1", 0x4},
        {"hole", "1", 0x8},
        {"poison.bEnable", "1", 0x10},
        {"poison.bEnable", "0", 0},
        {"poison.loopTime", "1", 0},
        {"direction.bEnable", "2", 0x20},
        {"money.bEnable", "1", 0x40},
        {"career", "0", 0x80},
        {"attachment.bone", "top", 0x100},
        {"attachment.json", "a.json", 0},
        {"colorChange", "1;2", 0x200},
        {"bHide", "1", 0x400},
        {"bHide", "0", 0},
        {"scale", "0", 0x800},
        {"hitScale", "2", 0x1000},
        {"bBetrayTeam", "0", 0x2000},
        {"addhp.bEnable", "1", 0x4000},
        {"speed", "", 0},
    };
    for (const Case& each : cases) {
        // Every pass rewrites the same file and the same record name, so flags left over from the
        // case before would fail the comparison.
        table("effects.csv", {"name,effect." + each.column, "header", "header", "it," + each.cell});
        config.loadAllAttachEffect("effects.csv");
        EXPECT_EQ(config.getAttachEffect("it")->flags, each.flags) << each.column << " = " << each.cell;
    }
    EXPECT_EQ(config.getAttachEffect("header"), nullptr);
}

TEST_F(TrapTables, AColourNeedsThreeChannelsAndEmptyFactorsAreOne) {
    table("effects.csv", {"name,effect.colorChange,effect.scale", "-", "-", "three,300;1;2,0.5", "two,10;20,"});
    config.loadAllAttachEffect("effects.csv");
    // A channel is kept in one byte: 300 wraps to 300 - 256 = 44. With only two channels the whole
    // colour is dropped and stays white.
    EXPECT_EQ(config.getAttachEffect("three")->colour, (Color3{44, 1, 2}));
    EXPECT_EQ(config.getAttachEffect("three")->scale, 0.5f);
    EXPECT_EQ(config.getAttachEffect("two")->colour, kWhite);
    EXPECT_EQ(config.getAttachEffect("two")->scale, 1);
    EXPECT_EQ(config.getAttachEffect("two")->hitScale, 1);
}

TEST_F(TrapTables, RowsAreLinkedByNameAndNeverToABlankRow) {
    // Two rows share the name "slow" and the later one, with duration 2, is kept. The nameless row
    // is there to tempt records whose link cell is empty.
    table("hitEffect/hitEffect.csv", {"name,effect.duration", "-", "-", "slow,1", "slow,2", ",3"});
    table("bullets/bullet.csv", {"attachEffectName,name,maxBullet", "slow,seed,0", "none,dud,", ",,"});
    table("traps/traps.csv",
          {"name,hitInfo.bullet.name,attachEffectName", "-", "-", "sling,seed,slow", "odd,none,none", "plain,,"});
    config.loadAllConfig();

    const BulletConfig* seed = config.getBulletConfig("seed");
    ASSERT_NE(seed->attachEffect, nullptr);
    EXPECT_EQ(seed->attachEffect->duration, 2);
    // A filled 0 stays 0, whereas the empty cell of "dud" becomes 1.
    EXPECT_EQ(seed->maxBullet, 0);
    EXPECT_EQ(config.getBulletConfig("dud")->maxBullet, 1);
    EXPECT_EQ(config.getBulletConfig("dud")->attachEffect, nullptr);

    // Compares addresses: trap and bullet must point to the same records and not to copies.
    EXPECT_EQ(config.getTrapConfig("sling")->hitInfo.bulletConfig.get(), seed);
    EXPECT_EQ(config.getTrapConfig("sling")->attachEffect, seed->attachEffect);
    // "odd" names something that does not exist and "plain" names nothing. Both must end up with
    // null links, although blank rows were loaded.
    for (const char* name : {"odd", "plain"}) {
        EXPECT_EQ(config.getTrapConfig(name)->hitInfo.bulletConfig.get(), nullptr) << name;
        EXPECT_EQ(config.getTrapConfig(name)->attachEffect, nullptr) << name;
    }
}

TEST_F(TrapTables, AFilledKeyCellMakesTheSpecialKind) {
    table("traps.csv",
          {"name,bEnable,barrack.capacity,barrack.guardNum,undead.chargeTime,undead.manualCallNum,goldmine.capacity,"
           "goldmine.money,buff.chargeTime,buff.career,manual.chargeTime,manual.useTime",
           "-", "-", "keyed,0,0,2,0,3,0,4,0,1;2,0,5", "unkeyed,,,2,,3,,4,,1;2,,5"});
    config.loadTrapsConfigCsv("traps.csv");

    const TrapConfig& keyed = *config.getTrapConfig("keyed");
    EXPECT_FALSE(keyed.bEnable);
    // The key cells, such as barrack.capacity and undead.chargeTime, all hold 0 in this row. Being
    // filled is what counts, not the value.
    EXPECT_TRUE(keyed.barrack.bEnable && keyed.undead.bEnable && keyed.goldmine.bEnable && keyed.buff.bEnable &&
                keyed.manual.bEnable);
    EXPECT_EQ(keyed.undead.manualCallNum, 3);
    EXPECT_EQ(keyed.undead.useThreshold, 0);
    EXPECT_EQ(keyed.goldmine.money, 4);
    EXPECT_THAT(keyed.buff.career, ElementsAre(1, 2));

    const TrapConfig& unkeyed = *config.getTrapConfig("unkeyed");
    EXPECT_TRUE(unkeyed.bEnable);
    EXPECT_FALSE(unkeyed.barrack.bEnable || unkeyed.undead.bEnable || unkeyed.goldmine.bEnable ||
                 unkeyed.buff.bEnable || unkeyed.manual.bEnable);
    // Guard number and use time are read even without the key cell. The call number, the money and
    // the careers are not, and keep their defaults although their cells are filled.
    EXPECT_EQ(unkeyed.barrack.guardNum, 2);
    EXPECT_EQ(unkeyed.manual.useTime, 5);
    EXPECT_EQ(unkeyed.undead.manualCallNum, 0);
    EXPECT_EQ(unkeyed.undead.chargeTime, 1000);
    EXPECT_EQ(unkeyed.goldmine.money, 0);
    EXPECT_THAT(unkeyed.buff.career, IsEmpty());
}

TEST_F(TrapTables, ElevenColumnsFillSixteenAnimations) {
    table(
        "traps.csv",
        {"name,animates.operating,animates.ready,animates.destroyed,animates.injury,animates.cooldown,animates.broken,"
         "animates.active_inactive,animates.hit,animates.active,animates.inactive_active,animates.inactive",
         "-", "-", "it,op,ready,gone,ouch,cool,broken,close,hit,on,open,off"});
    config.loadTrapsConfigCsv("traps.csv");
    // The columns stand in the reverse order of the slots, so they must be found by name. "off"
    // fills slots 0, 7 and 10, "broken" fills 5 and 11, and slots 8 and 9 stay empty.
    EXPECT_THAT(config.getTrapConfig("it")->spriteInfo.animates,
                ElementsAre("off", "open", "on", "hit", "close", "broken", "cool", "off", "", "", "off", "broken",
                            "ouch", "gone", "ready", "op"));
}

TEST_F(TrapTables, TheListGoesByKeyTextAndLevelsGoByPosition) {
    writeFile("traps/traplist.lua", "traps = {} for i = 1, 11 do traps[i] = { trap = 't' .. i } end");
    table("traps/traps.csv", {"name", "-", "-", "first", "second"});
    // The level cells of t10 say 3 and 1, but its rows become levels 1 and 2 in file order.
    table("traps/trapUpgradeCfg.csv",
          {"trapID,level,configName", "t10,3,first", "t2,1,none", ",1,first", "t10,1,second"});
    config.loadAllConfig();

    EXPECT_EQ(config.getTrapNum(), 11);
    EXPECT_EQ(config.getPlayerCampUID(), "t1");
    // Sorted as text, the keys run 1, 10, 11, 2, so t10 is at index 1 and t2 at index 3.
    EXPECT_EQ(config.getTrapUpgradeID(1), "t10");
    EXPECT_EQ(config.getTrapIdx("t2"), 3);
    EXPECT_EQ(config.getTrapIdx("T2"), -1);
    EXPECT_EQ(config.getTrapMaxLevel("t10"), 2);
    EXPECT_EQ(config.getTrapConfig("t10", 1)->name, "first");
    EXPECT_EQ(config.getTrapConfig(1, 2)->name, "second");
    // Level 0 and level 3 lie outside the two rows of t10, index 3 is t2 whose row names no trap,
    // and -1 and 11 lie outside the list.
    for (auto [index, level] : {std::pair{1, 0}, {1, 3}, {3, 1}, {-1, 1}, {11, 1}}) {
        EXPECT_EQ(config.getTrapConfig(index, level), nullptr) << index << " at level " << level;
    }
    EXPECT_EQ(config.getTrapUpgradeID(11), "");
}

TEST_F(TrapTables, TheThreeTrackTableAnswersOnlyOnceLoaded) {
    // The second row has no endure price, so that track ends at level 1 while grade and build
    // reach 2.
    table("old.csv", {"trapID,grade.upgradePrice,grade.preview,endure.upgradePrice,build.upgradePrice,build.upperLimit",
                      "saw,5,one.png,5,5,2", "saw,9,two.png,,9,4"});
    EXPECT_EQ(config.getTrapImage("saw", 1), "");
    config.loadTrapUpgradeConfig("old.csv");
    EXPECT_EQ(config.getTrapImage("saw", 2), "two.png");
    EXPECT_EQ(config.getTrapImage("saw", 3), "");
    EXPECT_EQ(config.getTrapBuildUpperLimit("saw", 2), 4);
    // True only with each track at its own end, here 2, 1 and 2; with build at 1 the answer is
    // false.
    EXPECT_TRUE(config.isTrapLevelMax("saw", 2, 1, 2));
    EXPECT_FALSE(config.isTrapLevelMax("saw", 2, 2, 1));
}

}  // namespace
}  // namespace lanehold
