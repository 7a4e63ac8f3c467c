// What can befall the profile on disk: a kill in mid-save, a full disk, a folder that may not be written, an unusual
// path, and files that are cut short or hold what no save ever wrote.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "ProfileTest.h"
#include "engine/io/FileUtils.h"
#include "game/profile/SavePlayerInfo.h"

namespace lanehold {
namespace {

using testing::HasSubstr;

/// Kills of a saving process. LANEHOLD_KILLS asks for more, for a long run.
int killCount() {
    // Text that is not a number gives 0 kills, and then the check after the loop fails because no
    // gem was gained.
    const char* asked = std::getenv("LANEHOLD_KILLS");
    return asked ? std::atoi(asked) : 100;
}

// Works on real files in the test's own folder. Where a test needs a process to die or to lose its
// rights, that happens in a child, and the parent inspects what is left on disk.
class SaveHazard : public ProfileTest {
protected:
    // Reads the files into a new object, so nothing held by the shared profile can hide a loss on
    // disk.
    static PlayerInfo launch() {
        PlayerInfo next;
        next.loadData();
        return next;
    }

    /// What a player would miss if it were lost.
    static std::string describe(const PlayerInfo& profile) {
        // Profiles are compared as text, so a failure shows both in full. The played profile below
        // gives "gems 1234, stage 2, stars 3, camp 2, tutorial 1".
        return formatText("gems %d, stage %d, stars %d, camp %d, tutorial %d", profile.diamondNum.getValue(),
                          profile.battleLevel->smallLevel, profile.getLevelStarNum(1, 1), profile.getCampLevel(),
                          profile.teach1);
    }

    /// A profile that has been played a little, saved as the game saves it.
    void saveAPlayedProfile() {
        // Without this load saveData() would write nothing. The values set after it differ from
        // the defaults, so a profile that silently began anew is told apart.
        profile.loadData();
        profile.diamondNum.setValue(1234);
        profile.teach1 = 1;
        profile.findTrapRecord("camp")->level = 2;
        win(1, 1, 0, 3, {"ring"});
        // Easy 1-1 has just been won, so this moves the profile on to stage 2.
        profile.calNextLevel();
        profile.saveData();
    }

    // A file that cannot be read gives the word "missing", which no profile looks like, so
    // comparisons fail with a readable text.
    static std::string textOf(const std::string& name) { return files::read(name).value_or("missing"); }

    // Copies are numbered upward, so a loop that expects playerInfo.damaged-1.xml each time has to
    // clear them after each round.
    static void removeDamagedCopies(const std::string& folder) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                std::filesystem::remove(entry.path());
        }
    }
};

TEST_F(SaveHazard, AKillInMidSaveLeavesTheOldOrTheNewProfileWhole) {
    saveAPlayedProfile();
    // The fixed seed repeats the same waits in each run; where they fall within a save still
    // depends on the machine.
    std::minstd_rand random(7);
    int gems = profile.diamondNum.getValue();
    for (int kills = 0; kills < killCount(); ++kills) {
        const pid_t saver = fork();
        // The child never leaves this loop, so it cannot run on into the rest of the test. It
        // starts from what the last kill left on disk, and so the gems climb from round to round.
        if (saver == 0) {
            // Saves as fast as it can, each time with one gem more.
            for (PlayerInfo saving = launch();;) {
                saving.diamondNum.add(1);
                saving.saveData();
            }
        }
        ASSERT_GT(saver, 0);
        // Waits up to 20 milliseconds, so a kill may come before the first save, between two saves
        // or inside one.
        usleep(static_cast<useconds_t>(random() % 20000));
        kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        // A saver that crashed or exited by itself would otherwise pass for a killed one.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver ended of itself: " << status;

        log.clear();
        const PlayerInfo found = launch();
        // A load can repair the profile from its copy, so right gems alone would not prove the
        // file whole. The log shows whether a repair took place.
        ASSERT_FALSE(log.has("damaged")) << "kill " << kills << " left " << textOf("playerInfo.xml");
        // Equal is allowed, since the kill may have come before any save was finished; fewer gems
        // would mean that a finished save was undone.
        ASSERT_GE(found.diamondNum.getValue(), gems) << "kill " << kills;
        ASSERT_EQ(found.getCampLevel(), 2);
        gems = found.diamondNum.getValue();
    }
    // Guards against a run in which each kill came too early, where the checks above would have
    // proved nothing.
    EXPECT_GT(gems, profile.diamondNum.getValue()) << "no save ever finished";
}

TEST_F(SaveHazard, TwoGamesSavingIntoOneFolderNeverLeaveTheProfileShort) {
    // Puts a whole file in place first, so the reader below has something to find from its first
    // read.
    saveAPlayedProfile();
    std::vector<pid_t> savers;
    for (int gems : {1000, 2000000}) {
        const pid_t saver = fork();
        if (saver == 0) {
            // Profiles of different lengths, so that one cut short by the other shows.
            for (PlayerInfo saving = launch();;) {
                saving.diamondNum.setValue(gems);
                saving.saveData();
            }
        }
        ASSERT_GT(saver, 0);
        savers.push_back(saver);
    }
    int short_ = 0;
    int reads = 0;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
         std::chrono::steady_clock::now() < end; ++reads) {
        // A whole file ends with the closing tag of its root. A file that is absent for a moment
        // reads as "missing" and counts as short too.
        const std::string text = textOf("playerInfo.xml");
        if (!text.ends_with("</Object>")) ++short_;
    }
    // The savers loop for ever, so they are killed and waited for before the results are checked.
    for (const pid_t saver : savers) {
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
    }
    EXPECT_EQ(short_, 0) << "of " << reads << " reads";
    // With too few reads, finding no short file would say little.
    EXPECT_GT(reads, 100);
}

TEST_F(SaveHazard, AFullDiskKeepsTheOldProfileAndSaysSoOnceOnTheTerminal) {
    saveAPlayedProfile();
    const std::string before = textOf("playerInfo.xml");
    const std::string terminal = folder() + "terminal";
    // Runs in the child that EXPECT_EXIT makes, so the ignored signal, the redirected stderr and
    // the size limit do not reach the other tests. It reports through its exit code.
    const auto saveOnAFullDiskAndThenWithRoom = [&] {
        // Writing past the limit raises this signal, which ends the process by default. Ignored,
        // it lets the write fail with "File too large", as the save should see it.
        signal(SIGXFSZ, SIG_IGN);
        std::freopen(terminal.c_str(), "w", stderr);
        // Files may not grow past 64 bytes, less than a profile needs. The hard limit stays open
        // so that the soft one can be raised again below.
        const rlimit room{.rlim_cur = 64, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &room);
        for (int gems : {99, 98, 97}) {
            profile.diamondNum.setValue(gems);
            profile.saveData();
        }
        // Compared before the next save, which has room again and replaces the file.
        const bool kept = textOf("playerInfo.xml") == before;
        const rlimit plenty{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &plenty);
        profile.saveData();
        std::exit(kept && log.has("could not be saved") ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(saveOnAFullDiskAndThenWithRoom(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    // The pattern has to match the whole text and allows a single line break, so three failed
    // saves may give one line between them.
    EXPECT_THAT(textOf("terminal"), testing::MatchesRegex("lanehold: the profile could not be saved to "
                                                          "[^\n]*playerInfo.xml: File too large; [^\n]*\n"));
    // A failed save must also clear away the temporary file it had begun.
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    profile.diamondNum.setValue(97);  // As the save after the failures wrote it.
    EXPECT_EQ(describe(launch()), describe(profile));
}

TEST_F(SaveHazard, AFolderThatMayNotBeWrittenKeepsTheOldProfileAndSaysSo) {
    saveAPlayedProfile();
    const std::string before = textOf("playerInfo.xml");
    const auto saveUnderAnotherUser = [&] {
        // The owner of a folder may write it whatever its mode says, so the save is made as nobody.
        constexpr uid_t kNobody = 65534;
        // The mode is changed before the user, since nobody may not change a folder it does not
        // own. The rights of others let it still enter and read.
        std::filesystem::permissions(folder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                   std::filesystem::perms::others_read |
                                                   std::filesystem::perms::others_exec);
        // Only root can change its user. Anyone else goes on as the owner, whom the mode above
        // already keeps from writing.
        if (geteuid() == 0 && setuid(kNobody) != 0) std::exit(EXIT_FAILURE);
        profile.diamondNum.setValue(99);
        profile.saveData();
        std::exit(log.has("could not be saved") ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(saveUnderAnotherUser(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    EXPECT_EQ(textOf("playerInfo.xml"), before);
    // The 99 gems were set in the child's memory, so the parent's profile still has the 1234 that
    // the file must hold.
    EXPECT_EQ(describe(launch()), describe(profile));
}

TEST_F(SaveHazard, APathWithBlanksAndForeignLettersHoldsTheProfile) {
    // Neither folder of this path exists yet, so the save has to create both.
    files::setWritablePath(folder() + "Mes jeux/Ländé Høld 遊戲/");
    saveAPlayedProfile();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(folder() + "Mes jeux/Ländé Høld 遊戲/playerInfo.xml")));
    EXPECT_EQ(describe(launch()), describe(profile));
    EXPECT_FALSE(log.has("could not"));
}

TEST_F(SaveHazard, EveryTruncationOfARealProfileIsNoticedAndKeptAside) {
    saveAPlayedProfile();
    const std::string whole = textOf("playerInfo.xml");
    const std::string played = describe(profile);
    // Makes sure that the loop below cuts a real profile and not a stub, which would give it
    // little to try.
    ASSERT_GT(whole.size(), 500u);
    // Starts with an empty file and ends one character short of the whole. Each round writes the
    // cut file anew, because a load that notices damage puts the whole profile back.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::string cut = whole.substr(0, length);
        writeFile("playerInfo.xml", cut);
        log.clear();
        const PlayerInfo loaded = launch();
        if (log.has("damaged")) {
            // The copy is made at the load, before any save could overwrite the file.
            ASSERT_EQ(textOf("playerInfo.damaged-1.xml"), cut) << "cut at " << length;
            removeDamagedCopies(folder());
        }
        // The binary copy beside it holds all of it; only what follows the last element may go unnoticed.
        ASSERT_EQ(describe(loaded), played) << "cut at " << length;
    }
}

TEST_F(SaveHazard, AProfileWithStrangeContentLoadsSanelyAndIsKeptAside) {
    // Wraps the fields in the root that a save writes, so the strangeness lies in the fields and
    // not in the frame.
    const auto profileWith = [](const std::string& fields) {
        return R"(<Object Store="0" Class="SavePlayerInfo">)" + fields + "</Object>";
    };
    const std::string strange[] = {
        // Classes that the fields do not have.
        profileWith(R"(<diamondNum Class="String" Value="lots" /><teach1 Class="ObjArray" />)"),
        profileWith(R"(<trapRecords Class="ObjArray"><Item Store="0" Class="StarCollectionData" /></trapRecords>)"),
        profileWith(R"(<battleLevel Store="0" Class="SavePlayerInfo" />)"),
        profileWith(R"(<starCollectionDatas Class="int" Value="3" />)"),
        profileWith(R"(<Unheard Class="Nonsense" Value="1" />)"),
        // Numbers beyond any that a save writes; the counters are masked, so -1 stands for a negative count.
        profileWith(R"(<diamondNum Class="int" Value="-1" /><costDiamond Class="int" Value="99999999999999999999" />)"),
        profileWith(R"(<battleResourceLimitLevel Class="int" Value="2147483647" /><teach1 Class="int" Value="-7" />)"),
        profileWith(R"(<starCollectionDatas Class="ObjArray"><Item Store="0" Class="StarCollectionData">)"
                    R"(<bigLevel Class="int" Value="1" /><smallLevel Class="int" Value="1" />)"
                    R"(<starNum Class="int" Value="2000000000" /></Item></starCollectionDatas>)"),
        // Levels that the tables do not have.
        profileWith(
            R"(<battleLevel Store="0" Class="BattleLevel"><bigLevel Class="int" Value="9" />)"
            R"(<smallLevel Class="int" Value="-40" /><levelDifficulty Class="int" Value="77" /></battleLevel>)"),
        profileWith(R"(<playerGameProgress Class="ObjArray"><Item Store="0" Class="PlayerGameProgress">)"
                    R"(<bigLevel Class="int" Value="5" /><playerLevelProgress Class="ObjArray"><Item Store="0" )"
                    R"(Class="PlayerLevelProgress"><smallLevel Class="int" Value="900" /></Item></playerLevelProgress>)"
                    R"(</Item></playerGameProgress>)"),
    };
    for (const std::string& file : strange) {
        writeFile("playerInfo.xml", file);
        log.clear();
        // From the second round on, the save of the round before has left a binary copy beside the
        // file, from which a load may take the profile if it finds the file damaged.
        PlayerInfo loaded = launch();
        EXPECT_GE(loaded.diamondNum.getValue(), 0) << file;
        EXPECT_GE(loaded.costDiamond.getValue(), 0) << file;
        // Whatever the file says, the first stage must be open and the records must be those of
        // the two traps in the tables, or the game could not be played on.
        EXPECT_FALSE(loaded.isLockSmallLevel(1, 1)) << file;
        EXPECT_EQ(loaded.trapRecords.size(), 2u) << file;
        loaded.saveData();
        // Some of these files are read with their values put right, others count as damaged. For
        // the latter the copy must hold the exact text, even after the save above.
        if (log.has("damaged")) {
            EXPECT_EQ(textOf("playerInfo.damaged-1.xml"), file);
            removeDamagedCopies(folder());
        }
        // The corrected profile must come back unchanged, so one load and save is enough to settle
        // it.
        EXPECT_EQ(launch().diamondNum.getValue(), loaded.diamondNum.getValue()) << file;
    }
}

}  // namespace
}  // namespace lanehold
