/*
 * Checks how units, their skills, hit effects, avatars, upgrades and experience are read from
 * tables and Lua files. Each test writes its files first, then calls a loader directly or runs the
 * full load, and compares the resulting records. Skills and hit effects have a side effect too:
 * loading them puts skeletons into the shared ResourceManager, which some tests query afterwards.
 * The last test covers the helpers that turn Lua lists into rectangles, colours and numbers.
 */
#include "ConfigTest.h"
#include "game/config/BulletConfig.h"
#include "game/config/LuaFields.h"
#include "game/config/MonsterConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/NpcAvatarConfig.h"
#include "game/core/ResourceManager.h"
#include "support/TestSkeleton.h"

namespace lanehold {
namespace {

class UnitTables : public ConfigTest {
protected:
    // Writes the source to one fixed file and loads it at once. The cast gives null both when
    // nothing was loaded and when the skill is of another kind, so one truth check covers both.
    template <class Kind>
    const Kind* skill(std::string_view source) {
        writeFile("skill.lua", source);
        return dynamic_cast<const Kind*>(loadSkillConfig("skill.lua"));
    }

    // With false as the second argument, a skeleton that exists on disk but was not loaded before
    // gives null, which the hit effect test relies on.
    static bool isPreloaded(std::string_view json) { return ResourceManager::shared()->getSkeletonData(json, false); }
};

TEST_F(UnitTables, ARowFillsItsSkillSlotsAndItsLunge) {
    writeFile("heal.lua", "addHealth = { health = 0.25 }");
    table("units.csv", {"name,skill,skill.cooldownTime,skill2.cooldownTime,skill3,skill3.probability,timeAfterAttack,"
                        "attackMoveTimePercent,resistance",
                        "boar,heal.lua,8,9,heal.lua,0.5,0.5,0.2;0.6,1=0.5;3=2;;x", "plain"});
    config.loadMonsterConfig("units.csv");

    const MonsterConfig& boar = *config.getMonsterConfig("boar");
    EXPECT_EQ(boar.skills[0]->cooldownTime, 8);
    EXPECT_EQ(boar.skills[0]->probability, 0);
    // The second slot has a cooldown cell but no skill file, so it stays empty.
    EXPECT_EQ(boar.skills[1].get(), nullptr);
    EXPECT_EQ(boar.skills[2]->cooldownTime, 0);
    EXPECT_EQ(boar.skills[2]->probability, 0.5f);
    EXPECT_TRUE(boar.bAttackMove);
    // The percentages are shares of timeAfterAttack: 0.2 * 0.5 = 0.1 and 0.6 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(boar.attackMoveStart, 0.1f);
    EXPECT_FLOAT_EQ(boar.attackMoveEnd, 0.3f);
    // The empty part and the "x" without an equals sign are dropped; the other pairs are kept.
    EXPECT_THAT(boar.resistance, ElementsAre(Pair(1, 0.5f), Pair(3, 2.0f)));

    const MonsterConfig& plain = *config.getMonsterConfig("plain");
    EXPECT_FALSE(plain.bAttackMove);
    EXPECT_EQ(plain.maxHitNum, 0);
    EXPECT_EQ(plain.bigHitProbability, 0);
}

TEST_F(UnitTables, TheGlobalNamesTheKindOfSkill) {
    EXPECT_TRUE(skill<SkillHolyLightConfig>("holyLight = {}"));
    EXPECT_TRUE(skill<SkillDodgeConfig>("dodge = {}"));
    EXPECT_TRUE(skill<SkillRageConfig>("rage = {}"));
    EXPECT_TRUE(skill<SkillTeleportConfig>("teleport = {}"));
    EXPECT_TRUE(skill<SkillReviveConfig>("revive = {}"));
    // An unknown global gives no skill at all, not even one of the base type.
    EXPECT_FALSE(skill<SkillConfigBase>("juggle = {}"));
    // When both globals are present, shield is chosen over bullet.
    EXPECT_EQ(skill<SkillShieldConfig>("bullet = {} shield = {}")->injuryScale, 1);
    // The number 1 does not count as true here.
    EXPECT_FALSE(skill<SkillAddHealthConfig>("addHealth = { bForAll = 1 }")->bForAll);
    EXPECT_EQ(skill<SkillBigHit>("bigHit = { castingTime = 1.5 }")->castingTime, 1.5f);
    EXPECT_EQ(skill<SkillSwallow>("swallow = {}")->percent, 0);

    // The bullet must be loaded before the skill, which looks it up by name.
    table("bullets.csv", {"name", "gear"});
    config.loadAllBulletConfig("bullets.csv");
    EXPECT_EQ(skill<SkillBullet>("bullet = { bulletName = 'gear' }")->bullet->name, "gear");

    const auto* merge = skill<SkillMerge>(
        "merge = { targetIDs = { 'a', [3] = 'c' }, triggerDistance = { -100.7, 250.2 }, walkSpeed = { 90, 40 } }");
    // The Lua table has two entries, so positions 1 and 2 are read: the gap at 2 gives an empty
    // text, and the entry at 3 is not reached.
    EXPECT_THAT(merge->targetIDs, ElementsAre("a", ""));
    // Distances are cut towards zero; rounding down would give -101.
    EXPECT_EQ(merge->triggerDistanceMin, -100);
    EXPECT_EQ(merge->triggerDistanceMax, 250);
    EXPECT_EQ(merge->walkSpeed, (Vec2{90, 40}));
}

TEST_F(UnitTables, EveryEffectOfASkillIsPreloaded) {
    const std::pair<std::string, std::string> effects[] = {
        {"merge", "selfEffect"},    {"merge", "targetEffect"},     {"merge", "mergeEffect"},
        {"swallow", "selfEffect"},  {"swallow", "swallowEffect"},  {"teleport", "endEffect"},
        {"bigHit", "targetEffect"}, {"addHealth", "targetEffect"},
    };
    for (const auto& [kind, key] : effects) {
        // Joining kind and key gives every case its own skeleton, such as swallowselfEffect, so an
        // earlier pass cannot make a later one succeed.
        const std::string name = kind + key;
        TestSkeleton().write(name);
        skill<SkillConfigBase>(kind + " = { " + key + " = { json = '" + name + ".json', atlas = '" + name +
                               ".atlas' } }");
        EXPECT_TRUE(isPreloaded(name + ".json")) << name;
    }
}

TEST_F(UnitTables, AHitEffectIsPreloadedOnlyWithItsAtlas) {
    TestSkeleton().write("spark");
    // The file without an atlas has to be loaded first. Once the whole one has been read, the
    // skeleton is present and the negative check would fail.
    writeFile("half.lua", "effect = { json = 'spark.json' }");
    writeFile("whole.lua", "effect = { json = 'spark.json', atlas = 'spark.atlas', hitScale = 2 }");
    EXPECT_EQ(loadHitEffectConfig("missing.lua"), nullptr);
    EXPECT_EQ(loadHitEffectConfig("half.lua")->hitScale, 0);
    EXPECT_FALSE(isPreloaded("spark.json"));
    EXPECT_EQ(loadHitEffectConfig("whole.lua")->hitScale, 2);
    EXPECT_TRUE(isPreloaded("spark.json"));
}

TEST_F(UnitTables, AvatarsComeFromNpcsUnitsAndSites) {
    writeFile("a.lua", R"(scale = 2  animates = { walk = "trot", fallSerious_down = "die" }
                          randomAttachments = { { slot = "hat", attachments = { "cap", "crown" } } })");
    // Empty parts between the bars are ignored, so this cell gives two avatars. With a.lua, which
    // two units share, and site.lua that makes four.
    table("npc/npc.csv", {"name,avatar", "crowd,npc1.lua||npc2.lua|"});
    table("monster/monster.csv", {"name,avatar", "one,a.lua", "two,a.lua"});
    table("level/strongPoint.csv", {"idx,avatar", "hill,site.lua"});
    config.loadAllConfig();

    struct Counter : ForEachFunBase<NpcAvatarConfig> {
        // Returns true on the first call and false afterwards. The count still reaches 4, so
        // neither result ends the walk.
        bool operator()(NpcAvatarConfig*) override { return ++count == 1; }
        int count = 0;
    } counter;
    config.forEachNpcAvatar(&counter);
    EXPECT_EQ(counter.count, 4);
    EXPECT_EQ(config.getMonsterConfig("crowd"), nullptr);

    const NpcAvatarConfig& avatar = *config.getNpcAvatarConfig("a.lua");
    EXPECT_EQ(avatar.scale, 2);
    EXPECT_EQ(avatar.animates[indexOf(AnimType::Walk)], "trot");
    // The Lua key fallSerious_down fills the Death slot. Animations that the file does not
    // mention, such as Spawn, get a default name.
    EXPECT_EQ(avatar.animates[indexOf(AnimType::Death)], "die");
    EXPECT_EQ(avatar.animates[indexOf(AnimType::Spawn)], "spawn");
    EXPECT_THAT(avatar.randomAttachments.at(0).attachments, ElementsAre("cap", "crown"));

    // No such file was written, yet the record exists. It has scale 0 and empty animation names,
    // without the defaults that a readable file brings.
    const NpcAvatarConfig& missing = *config.getNpcAvatarConfig("site.lua");
    EXPECT_EQ(missing.scale, 0);
    EXPECT_EQ(missing.animates[indexOf(AnimType::Walk)], "");
}

TEST_F(UnitTables, UpgradeRowsGiveUnitsTheirType) {
    table("monster/monster.csv", {"name", "shared", "big", "foe"});
    table("monster/monsterIndex.csv", {"typeName,index", "b,1", "a,0"});
    table("monster/monsterUpgrade.csv",
          {"typeName,level,name", "b,1,shared", "a,1,gone", "a,2,big", "a,1,shared", "a,3,none"});
    config.loadAllConfig();

    EXPECT_EQ(config.getMicIdx("b"), 1);
    EXPECT_EQ(config.getMicIdx("c"), -1);
    // Level 1 of "a" occurs twice, and the later row replaces "gone". This query counts from 0,
    // while getConfig below takes the level number from the table.
    EXPECT_EQ(config.getMonsterUpgradeConfig("a", 0)->name, "shared");
    EXPECT_EQ(config.getMonsterUpgradeConfig("a")->getConfig(2)->name, "big");
    EXPECT_EQ(config.getMonsterUpgradeConfig("a", 3), nullptr);
    EXPECT_EQ(config.getMonsterConfig("big")->typeName, "a");
    // Both types list this unit, and b is the type it must end up with.
    EXPECT_EQ(config.getMonsterConfig("shared")->typeName, "b");
    EXPECT_EQ(config.getMonsterConfig("foe")->typeName, "");
}

TEST_F(UnitTables, ExperienceGivesALevelAndAShareOfTheNext) {
    table("monster/monsterIndex.csv", {"index,typeName", "0,full", "1,short", "2,late", "3,flat", "4,none"});
    // Each column holds the thresholds of one type and ends at its first empty cell. So "short"
    // has only 0 and 50, the 70 further down is ignored, and "none" has no levels at all.
    table("monster/monsterExp.csv",
          {"full,short,late,flat,none", "0,0,10,10,", "100,50,20,10,5", "300,,,,", "600,70,,,"});
    config.loadAllConfig();

    struct Case {
        const char* type;
        int exp;
        int level;
        float progress;
    };
    // Progress is the share of the way to the next threshold: 200 lies between 100 and 300, so
    // (200 - 100) / (300 - 100) = 0.5. The last level reports 1, and experience below the first
    // threshold gives level 0 and progress 0.
    for (const Case& each : {Case{"full", 0, 0, 0},
                             {"full", 99, 0, 0.99f},
                             {"full", 100, 1, 0},
                             {"full", 200, 1, 0.5f},
                             {"full", 650, 3, 1},
                             {"short", 9000000, 1, 1},
                             {"late", 5, 0, 0},
                             {"flat", 5, 0, 0},
                             {"none", 5, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << each.type << " at " << each.exp);
        EXPECT_EQ(config.getMonsterLevel(each.type, each.exp), each.level);
        EXPECT_FLOAT_EQ(config.getMonsterExpProInLevel(each.type, each.exp), each.progress);
    }
    EXPECT_EQ(config.getMonsterMaxLevel("short"), 2);
    EXPECT_EQ(config.getMonsterExpConfig("none"), nullptr);
    // Levels count from 1 here, unlike the results of getMonsterLevel, so level 2 needs 100.
    // Levels outside 1 to 4 give 0.
    for (auto [level, exp] : {std::pair{0, 0}, {2, 100}, {4, 600}, {5, 0}}) {
        EXPECT_EQ(config.getMonsterLevelExp("full", level), exp);
    }
}

TEST_F(UnitTables, LuaListsReadAsCompoundValues) {
    writeFile("values.lua", "box = { 10, 20, 30, 60 }  tint = { 0.5, 0.25 }  mixed = { 1, 'two', 3 }");
    const LuaFile file("values.lua");
    // The list holds two corners, so width and height are differences: 30 - 10 = 20 and 60 - 20 =
    // 40.
    EXPECT_EQ(getRectFromTable(file.global("box"), {}), (Rect{10, 20, 20, 40}));
    EXPECT_EQ(getRectFromTable(nullptr, {1, 2, 3, 4}), (Rect{1, 2, 3, 4}));
    const Color4F tint = getColorFromTable(file.global("tint"));
    // Alpha comes first in the list, and channels that are not given become 1.
    EXPECT_THAT((std::array{tint.a, tint.r, tint.g, tint.b}), ElementsAre(0.5f, 0.25f, 1, 1));

    std::vector<int> numbers;
    EXPECT_TRUE(getIntArrayFromTable(file.global("mixed"), numbers));
    EXPECT_FALSE(getIntArrayFromTable(nullptr, numbers));
    // The text entry becomes 0 and keeps its place. The failed call with null just before has
    // neither cleared the list nor added to it.
    EXPECT_THAT(numbers, ElementsAre(1, 0, 3));
}

}  // namespace
}  // namespace lanehold
