/*
 * Checks what passes between the profile and its two files, playerInfo.xml and the binary copy
 * playerInfo.bin. Most tests save a profile or write the files by hand, load them into a new
 * PlayerInfo and look at its values, the files and the log. The XML file leads: its copy stands in
 * when the file is damaged, but not when it is gone. A damaged file is first put aside under a
 * numbered name, and a profile that was not properly loaded is never written over the player's
 * file.
 */
#include <filesystem>

#include "ProfileTest.h"
#include "engine/io/FileUtils.h"
#include "game/config/ConfigManager.h"
#include "game/profile/SavePlayerInfo.h"
#include "object/Attributes.h"
#include "object/ObjectFile.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The string helpers build small files in the form a save writes, so a test spells out only the
// fields it is about.
class SavedProfile : public ProfileTest {
protected:
    /// The profile as the next run finds it.
    static PlayerInfo launch() {
        PlayerInfo next;
        next.loadData();
        return next;
    }

    // With no fields this is still a sound profile: what it lacks is filled in, and it does not
    // count as damaged.
    static std::string profileWith(const std::string& fields) {
        return R"(<Object Store="0" Class="SavePlayerInfo">)" + fields + "</Object>";
    }

    static std::string trapItem(const std::string& id, int level) {
        return formatText(R"(<Item Store="0" Class="TrapRecord"><trapUpgradeID Class="String" Value="%s" />)"
                          R"(<level Class="int" Value="%d" /></Item>)",
                          id.c_str(), level);
    }

    // Stands for an absent file with a word that no test expects, so a lost file fails the
    // comparison.
    static std::string textOf(const std::string& name) { return files::read(name).value_or("missing"); }
};

TEST_F(SavedProfile, AFirstLaunchStartsAtTheFirstStageAndWritesNothing) {
    const PlayerInfo first = launch();
    EXPECT_EQ(first.diamondNum.getValue(), 0);
    EXPECT_EQ(first.maxDifInLevel(1, 1), 0);
    ASSERT_EQ(first.trapRecords.size(), 2u);
    ASSERT_EQ(first.monsterDatas.size(), 2u);
    // The ghost lies between spear and bow in the index but has no experience column, so the bow
    // moves up to place 1.
    EXPECT_EQ(first.monsterDatas[1]->name, "bow");
    // Loading alone creates no file; that takes a save.
    EXPECT_FALSE(files::exists("playerInfo.xml"));
    EXPECT_FALSE(log.has("damaged"));
}

TEST_F(SavedProfile, EverythingButTheBattleTimersSurvivesALaunch) {
    const auto counters = {&PlayerInfo::diamondNum,
                           &PlayerInfo::costDiamond,
                           &PlayerInfo::diamondDropOutTime,
                           &PlayerInfo::advertisementTime,
                           &PlayerInfo::trapNextUpgradeTime,
                           &PlayerInfo::soldierUpgradeCoolTime,
                           &PlayerInfo::trapUpgradeCooldownTime,
                           &PlayerInfo::redBtnTimes,
                           &PlayerInfo::goldBtnTimes};
    profile.loadData();
    int value = 1000;
    // The nine counters get 1001 to 1009, all different, so two fields exchanged on the way to
    // disk or back would show.
    for (const auto counter : counters) (profile.*counter).setValue(++value);
    // These two hold 5 at the save and must be 0 after the launch, in contrast to the counters
    // above.
    profile.boxTime.setValue(5);
    profile.gamblingTime.setValue(5);
    profile.teach2 = 1;
    profile.roadSeletedTraps = {"tower"};
    profile.findTrapRecord("camp")->level = 2;
    profile.findMonsterData("bow")->lockLevels = {1};
    profile.addHurtCarrerData(1, 3, 2, 40);
    win(1, 1, 0, 3, {"ring"});
    // 1-1 has just been won, so the battle level moves on to 1-2, which the next launch must find.
    profile.calNextLevel();
    profile.saveData();

    const PlayerInfo next = launch();
    for (const auto counter : counters) EXPECT_EQ((next.*counter).getValue(), (profile.*counter).getValue());
    EXPECT_EQ(next.boxTime.getValue() + next.gamblingTime.getValue(), 0);
    EXPECT_EQ(next.teach2, 1);
    EXPECT_THAT(next.roadSeletedTraps, ElementsAre("tower"));
    EXPECT_EQ(next.getCampLevel(), 2);
    EXPECT_THAT(next.findMonsterData("bow")->lockLevels, ElementsAre(1));
    EXPECT_EQ(next.getHurtCarrerNum(1, 3), 40);
    EXPECT_EQ(next.getLevelStarNum(1, 1), 3);
    EXPECT_TRUE(next.isCollection("ring"));
    EXPECT_EQ(next.maxDifInLevel(1, 2), 0);
    EXPECT_EQ(next.battleLevel->smallLevel, 2);

    // 1001 is 0x3e9, so its masked form is 0x2d71a720.
    EXPECT_THAT(textOf("playerInfo.xml"), HasSubstr(R"(<diamondNum Class="int" Value="762423072" />)"));
    EXPECT_THAT(textOf("playerInfo.bin"), testing::StartsWith("B04"));
    // The copy is still there with 1001 gems, but without the XML file the game begins anew
    // instead of reading it.
    std::filesystem::remove(folder() + "playerInfo.xml");
    EXPECT_EQ(launch().diamondNum.getValue(), 0);
}

// Collects the names in the order in which the object presents its fields. A field added, removed,
// renamed or moved makes the texts differ.
TEST_F(SavedProfile, TheKeysKeepTheirOrder) {
    SavePlayerInfo saved;
    oo::AttriVisitor visitor;
    saved._objVisit(visitor);
    std::string keys;
    for (const oo::OAttribute* field : visitor.attributes) keys += field->name + std::string(" ");
    EXPECT_EQ(keys,
              "diamondNum battleResourceLimitLevel battleResourceSpeedLevel diamondDropOutTime trapNextUpgradeTime "
              "trapUpgradeCooldownTime soldierUpgradeCoolTime boxTime advertisementTime gamblingTime redBtnTimes "
              "goldBtnTimes trapRecords starCollectionDatas battleLevel playerGameProgress costDiamond hurtDatas "
              "monsterDatas goodsService speedLockLevels limitLockLevels handSelSoldierIdxs handTrapIdxs "
              "roadSeletedTraps roadSeletedSoldier alreadyUnlock teach1 teach2 teach4 teach5 ");
}

TEST_F(SavedProfile, WhatAFileLacksIsFilledInAndItsRecordsFollowTheTables) {
    const std::string nullItem = R"(<Item Store="2" />)";
    // The list holds an empty item, a trap unknown to the tables and the tower twice. The empty
    // and the unknown one are dropped, the first tower wins with level 3, and the missing camp is
    // added in front, as in the table.
    writeFile("playerInfo.xml", profileWith(R"(<trapRecords Class="ObjArray">)" + nullItem + trapItem("retired", 9) +
                                            trapItem("tower", 3) + trapItem("tower", 4) +
                                            R"(</trapRecords><starCollectionDatas Class="ObjArray">)" + nullItem +
                                            "</starCollectionDatas>"));
    const PlayerInfo loaded = launch();
    ASSERT_EQ(loaded.trapRecords.size(), 2u);
    EXPECT_EQ(loaded.trapRecords[0]->trapUpgradeID, "camp");
    EXPECT_EQ(loaded.trapRecords[1]->level, 3);
    EXPECT_EQ(loaded.monsterDatas.size(), 2u);
    EXPECT_EQ(loaded.diamondNum.getValue(), 0);
    EXPECT_EQ(loaded.getOnBattleLevel(), 1);
    // A file without any level progress opens 1-1 up to difficulty 1, while a first launch without
    // a file opens it at 0.
    EXPECT_EQ(loaded.maxDifInLevel(1, 1), 1);
    // The star list holds nothing but an empty item, which these lookups must pass over.
    EXPECT_EQ(loaded.getLevelStarNum(1, 1) + loaded.getCollectionNum() + loaded.getCollectionStarNum(0), 0);
    EXPECT_FALSE(log.has("damaged"));
}

TEST_F(SavedProfile, ADamagedFileIsCopiedAsideBeforeItIsOverwritten) {
    // A file cut inside a tag, an empty one, a root of the wrong class and a field of the wrong
    // class: all four count as damaged.
    const std::string damagedFiles[] = {
        R"(<Object Store="0" Class="SavePlayerInfo"><teach1 Cla)",
        "",
        R"(<Object Store="0" Class="TrapRecord" />)",
        profileWith(R"(<battleLevel Store="0" Class="TrapRecord" />)"),
    };
    for (const std::string& damaged : damagedFiles) {
        writeFile("playerInfo.xml", damaged);
        // The binary file is no real copy either, so nothing can stand in, and it too must be put
        // aside.
        writeFile("playerInfo.bin", "beside " + damaged);
        launch().saveData();
        // teach5 is the last field, so finding it shows that a complete profile has replaced the
        // damaged one.
        EXPECT_THAT(textOf("playerInfo.xml"), HasSubstr("teach5"));
    }
    int number = 0;
    // Read back after all four rounds, which shows that a later copy takes the next number and
    // does not replace an earlier one.
    for (const std::string& damaged : damagedFiles) {
        const std::string copy = formatText("playerInfo.damaged-%d", ++number);
        EXPECT_EQ(textOf(copy + ".xml"), damaged);
        EXPECT_EQ(textOf(copy + ".bin"), "beside " + damaged);
        EXPECT_TRUE(log.has(copy));
    }
}

TEST_F(SavedProfile, ADamagedFileGivesWayToItsCopyAndSaysSoOnTheTerminal) {
    profile.loadData();
    profile.diamondNum.setValue(2908);
    win(1, 2, 0, 2);
    profile.saveData();
    const std::string whole = textOf("playerInfo.xml");
    const std::string copy = textOf("playerInfo.bin");
    // Exchanges the stored gems for any text. The number is looked up in its masked form, with the
    // closing quote so that a longer number cannot match. If it were not found, replace() would
    // throw and end the test.
    const auto withGems = [&](const std::string& value) {
        const std::string masked =
            R"(<diamondNum Class="int" Value=")" + std::to_string(SavePlayerInfo::getValue(2908)) + "\"";
        std::string changed = whole;
        return changed.replace(changed.find(masked), masked.size(),
                               R"(<diamondNum Class="int" Value=")" + value + "\"");
    };
    std::string zeroed = whole;
    zeroed[whole.size() / 2] = '\0';
    // The losses range from the last character to everything. The three values for the gems leave
    // the XML well formed and are damage because they are no whole numbers. The last file is five
    // mebibytes of one character.
    const std::string damaged[] = {
        whole.substr(0, whole.size() - 1), zeroed, "\x7f\x45garbage", withGems("abc"), withGems(""), withGems("1.5e3"),
        std::string(5u << 20, '<'),
    };
    int number = 0;
    for (const std::string& file : damaged) {
        SCOPED_TRACE(number);
        writeFile("playerInfo.xml", file);
        // Both files are laid out anew each round, so each case starts with a sound copy beside
        // the damaged file.
        writeFile("playerInfo.bin", copy);
        testing::internal::CaptureStderr();
        const PlayerInfo loaded = launch();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(loaded.diamondNum.getValue(), 2908);
        EXPECT_EQ(loaded.getLevelStarNum(1, 2), 2);
        const std::string keptAs = folder() + formatText("playerInfo.damaged-%d.xml", ++number);
        // The whole output is compared, so a second message or a missing line end fails as well.
        EXPECT_EQ(said, "lanehold: the profile " + folder() + "playerInfo.xml is damaged and is kept as " + keptAs +
                            "; the profile comes from its copy playerInfo.bin\n");
        EXPECT_EQ(std::filesystem::file_size(keptAs), file.size());
        // No test code has saved here: the load itself puts the profile back, so the next launch
        // finds a sound file.
        EXPECT_EQ(textOf("playerInfo.xml"), whole) << "written again at once";
    }

    // Now the copy is cut in half too. Only the gems are unreadable in the XML file, so the stars
    // of 1-2 can still be taken from it.
    writeFile("playerInfo.xml", withGems("abc"));
    writeFile("playerInfo.bin", copy.substr(0, copy.size() / 2));
    testing::internal::CaptureStderr();
    const PlayerInfo partly = launch();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("copy playerInfo.bin is damaged too: the game goes on "
                          "with what it could read"));
    EXPECT_EQ(partly.getLevelStarNum(1, 2), 2);

    writeFile("playerInfo.xml", "cut <Object");
    // Begins like a genuine copy but holds nothing after that, so neither file has anything to
    // offer and the profile starts from its defaults.
    writeFile("playerInfo.bin", "B04 and nothing");
    testing::internal::CaptureStderr();
    const PlayerInfo fresh = launch();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("is damaged too: a new profile begins\n"));
    EXPECT_EQ(fresh.diamondNum.getValue(), 0);
    EXPECT_EQ(fresh.getLevelStarNum(1, 2), 0);
}

TEST_F(SavedProfile, StagesThatTheCampaignLacksAreLeftOutAndStarsKeptInRange) {
    // Describes the result of one level; the numbers go in unchecked, so a test can name levels
    // that do not exist.
    const auto result = [](int big, int small, int dif, int stars) {
        return formatText(R"(<Item Store="0" Class="StarCollectionData"><bigLevel Class="int" Value="%d" />)"
                          R"(<smallLevel Class="int" Value="%d" /><levelDifficulty Class="int" Value="%d" />)"
                          R"(<starNum Class="int" Value="%d" /></Item>)",
                          big, small, dif, stars);
    };
    const auto opened = [](int small) {
        return formatText(R"(<Item Store="0" Class="PlayerLevelProgress"><smallLevel Class="int" Value="%d" />)"
                          R"(<openDif Class="int" Value="1" /></Item>)",
                          small);
    };
    // Of the seven results two name a real level: 1-1 with 7 stars and 1-2 with -2. Stages 0, -1,
    // 3 and 999 and difficulty 5 are not in the tables. Of the four opened stages 1 and 2 are
    // real.
    writeFile("playerInfo.xml",
              profileWith(R"(<starCollectionDatas Class="ObjArray">)" + result(1, 1, 0, 7) + result(1, 2, 0, -2) +
                          result(1, 0, 0, 3) + result(1, -1, 0, 3) + result(1, 3, 0, 3) + result(1, 999, 0, 3) +
                          result(1, 1, 5, 3) +
                          R"(</starCollectionDatas><playerGameProgress Class="ObjArray">)"
                          R"(<Item Store="0" Class="PlayerGameProgress"><playerLevelProgress Class="ObjArray">)" +
                          opened(1) + opened(2) + opened(0) + opened(23) +
                          R"(</playerLevelProgress><bigLevel Class="int" Value="1" /></Item></playerGameProgress>)"
                          R"(<battleLevel Store="0" Class="BattleLevel"><bigLevel Class="int" Value="1" />)"
                          R"(<smallLevel Class="int" Value="999" /></battleLevel>)"));
    const PlayerInfo loaded = launch();
    ASSERT_EQ(loaded.starCollectionDatas.size(), 2u);
    // Stars are brought into the range from 0 to 3, so 7 becomes 3 and -2 becomes 0, and the
    // results themselves stay.
    EXPECT_EQ(loaded.getLevelStarNum(1, 1), 3);
    EXPECT_EQ(loaded.getLevelStarNum(1, 2), 0);
    EXPECT_EQ(loaded.maxDifInLevel(1, 2), 1);
    EXPECT_EQ(loaded.maxDifInLevel(1, 0), -1);
    EXPECT_EQ(loaded.playerGameProgress[0]->playerLevelProgress.size(), 2u);
    // The current level named stage 999, so the profile falls back to the first stage.
    EXPECT_EQ(loaded.battleLevel->smallLevel, 1);
    EXPECT_TRUE(log.has("stage 1-999 at difficulty 0, which the campaign lacks: left out"));
    EXPECT_TRUE(log.has("stage 1-1 7 stars: taken as 3"));
    EXPECT_TRUE(log.has("opens stage 1-23, which the campaign lacks"));
    // Wrong levels are reported one by one but do not make the file damaged, so no copy is put
    // aside and the rest is kept.
    EXPECT_FALSE(log.has("damaged"));
}

TEST_F(SavedProfile, NothingIsSavedWhereThatWouldLoseThePlayersFile) {
    const std::string players = profileWith("");
    writeFile("playerInfo.xml", players);

    // This object holds nothing but defaults, and saving it would wipe out what the player has.
    PlayerInfo().saveData();
    EXPECT_EQ(textOf("playerInfo.xml"), players) << "before the load";

    // The hook hands the load an object of its own in place of the file. teach1 is set because the
    // player's file lacks it, which proves where the profile came from.
    ObjectFile::setRecordHook([](oo::OPointer<oo::OObject>& object) {
        auto* recorded = new SavePlayerInfo;
        recorded->teach1 = 1;
        object = recorded;
        return true;
    });
    PlayerInfo replayed = launch();
    // The hook belongs to ObjectFile and not to one profile, so it is taken away again before the
    // next launch.
    ObjectFile::setRecordHook(nullptr);
    EXPECT_EQ(replayed.teach1, 1);
    replayed.saveData();
    EXPECT_EQ(textOf("playerInfo.xml"), players) << "in a replay";

    *ConfigManager::shared() = ConfigManager();
    // With empty tables there are no traps, monsters or stages to match the records against, so
    // such a profile must not replace the file. This case comes last because the tables are gone
    // from here on.
    launch().saveData();
    EXPECT_EQ(textOf("playerInfo.xml"), players) << "without the tables";
}

TEST_F(SavedProfile, ASaveMakesItsFolderOrSaysThatItFailed) {
    profile.loadData();
    // Two folders are missing, and the path has no slash at its end; the save has to cope with
    // both.
    files::setWritablePath(folder() + "new/folder");
    profile.saveData();
    EXPECT_TRUE(files::exists("new/folder/playerInfo.xml"));
    EXPECT_FALSE(log.has("could not be saved"));

    // The path now leads through an ordinary file, where no folder can be made, so the save fails
    // whatever rights the user has.
    files::setWritablePath(folder() + "new/folder/playerInfo.xml");
    profile.saveData();
    EXPECT_TRUE(log.has("could not be saved"));
}

}  // namespace
}  // namespace lanehold
