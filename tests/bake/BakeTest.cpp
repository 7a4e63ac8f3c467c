/*
 * Runs the baker as a separate program on small content folders and judges it by its exit status,
 * its log and the files it leaves. A test fills the content folder with write(), calls bake(), and
 * then looks at the outcome through baked(), rebaked() or leftovers(). Content, resources, cache,
 * log and temporary folder share one TemporaryFolder, so successive bakes within a test build on
 * each other's output while tests stay apart. The last test starts the program with fork and
 * execve instead, because it needs the process id to send signals to.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/TemporaryFolder.h"

namespace lanehold {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Runs the real baker on a content folder of the test's own.
class Bake : public testing::Test {
protected:
    Bake() {
        // The palette gives moss its colour, which square() and the skeleton sources paint with.
        write("art/shared/colours.palette", "outline #000000\nmoss #6aa84f\n");
        // The folder has to exist before a bake, since TMPDIR points at it and leftovers()
        // iterates over it, which throws for a missing folder.
        fs::create_directories(temporary);
    }

    void write(const std::string& path, const std::string& text) const {
        fs::create_directories((content / path).parent_path());
        std::ofstream(content / path) << text;
    }

    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static std::string square(int side) {
        const std::string size = std::to_string(side);
        return "<svg width='" + size + "' height='" + size + "'><rect width='8' height='8' paint='moss'/></svg>";
    }

    // The link /proc/self/exe leads to the running test program, so the baker is looked for beside
    // it, whatever the working directory is.
    static fs::path baker() { return fs::read_symlink("/proc/self/exe").replace_filename("lanehold-bake"); }

    bool bake() {
        // The redirection truncates the log, so read(log) shows the latest bake alone, with its
        // standard output and its errors together.
        const std::string command = "TMPDIR=" + temporary.string() + " '" + baker().string() + "' --content " +
                                    content.string() + " --resources " + resources.string() + " --cache " +
                                    cache.string() + " >" + log.string() + " 2>&1";
        // The status of system() is 0 only when the command exits with 0, so an error exit and a
        // death by signal both count as a failed bake.
        return std::system(command.c_str()) == 0;
    }

    /// For a program's arguments or environment.
    static std::vector<char*> pointersTo(std::vector<std::string>& words) {
        // The pointers lead into the strings themselves, so the vector passed in must outlive them
        // and stay unchanged. The null at the end is how execve finds the end of the list.
        std::vector<char*> pointers;
        for (std::string& word : words) pointers.push_back(word.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    /// What the baker left in its temporary folder.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(temporary)) names.push_back(entry.path().filename());
        return names;
    }

    /// Bakes, and lists the files which that wrote.
    std::vector<std::string> rebaked() {
        // Sets the baked files back by 24 hours, bakes, and takes whatever is then more than an
        // hour past that mark as written anew. The wide margin absorbs any rounding of file times.
        // Files that did not exist before carry a fresh time and are listed too, and the map
        // yields the names in sorted order, which ElementsAre relies on.
        const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
        for (const auto& [path, bytes] : baked()) fs::last_write_time(resources / path, longAgo);
        // An ASSERT macro would not compile here, as it returns without a value; a failed bake is
        // therefore noted and the listing goes on.
        EXPECT_TRUE(bake()) << read(log);
        std::vector<std::string> written;
        for (const auto& [path, bytes] : baked()) {
            if (fs::last_write_time(resources / path) > longAgo + std::chrono::hours(1)) written.push_back(path);
        }
        return written;
    }

    std::map<std::string, std::string> baked() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(resources)) {
            // The ledger is left out, so its rewriting neither shows up in rebaked() nor disturbs
            // a comparison of two bakes.
            if (!entry.is_regular_file() || entry.path().filename() == ".ledger") continue;
            files[entry.path().lexically_relative(resources)] = read(entry);
        }
        return files;
    }

    // Declared first because the paths below are built from it, and members are initialised in the
    // order of their declaration.
    TemporaryFolder folder;
    const fs::path content = folder.path() + "content";
    const fs::path resources = folder.path() + "Resources";
    const fs::path cache = folder.path() + "cache";
    const fs::path log = folder.path() + "log";
    const fs::path temporary = folder.path() + "tmp";
};

TEST_F(Bake, RedoesOnlyWhatHoldsAChange) {
    write("art/packs/Lobby/flag.svg", square(10));
    write("art/packs/pause/star.svg", square(10));
    write("tables/level/a.csv", "a\n");
    ASSERT_TRUE(bake()) << read(log);
    EXPECT_THAT(rebaked(), IsEmpty());

    // Enlarging one picture from 10 to 12 must rewrite the two files of its own pack and leave the
    // other pack and the table untouched. The new side then appears as the frame's size.
    write("art/packs/Lobby/flag.svg", square(12));
    EXPECT_THAT(rebaked(), ElementsAre("texture/Lobby.pkg.plist", "texture/Lobby.pkg@2x.png"));
    EXPECT_THAT(baked()["texture/Lobby.pkg.plist"], HasSubstr("{{1,1},{12,12}}"));

    // A missing product is made again although its source is unchanged.
    fs::remove(resources / "level/a.csv");
    EXPECT_THAT(rebaked(), ElementsAre("level/a.csv"));
}

TEST_F(Bake, RemovesItsOwnStaleFilesEvenAfterAFailure) {
    write("tables/kept.csv", "old\n");
    ASSERT_TRUE(bake()) << read(log);
    // The foreign file becomes part of the expected state, so the final comparison also fails if
    // the baker deletes what it did not make.
    std::ofstream(resources / "foreign.txt") << "not baked";
    const auto before = baked();

    // The failing bake sees a changed table, a new table and a broken text. Whatever it managed to
    // write of the first two must be undone once the sources are back as they were.
    write("tables/kept.csv", "new\n");
    write("tables/passing.csv", "a\n");
    write("text/bad.txt", "no value\n");
    ASSERT_FALSE(bake());

    write("tables/kept.csv", "old\n");
    fs::remove(content / "tables/passing.csv");
    fs::remove(content / "text/bad.txt");
    ASSERT_TRUE(bake()) << read(log);
    EXPECT_EQ(baked(), before);
}

TEST_F(Bake, MakesTheSameBytesFromScratch) {
    write("skeletons/bug.svg", "<svg><circle id='a' r='9' paint='moss'/><circle id='b' r='4' paint='moss'/></svg>");
    write("skeletons/bug.lua",
          "return { clips = { go = { length = 1, a = wave(9), b = { x = wave(2), alpha = 0.5 } } } }");
    write("audio/sound/all.sfx", "hiss: reverb\n  synth 0.1 whitenoise\n");
    write("audio/tune.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|\n");
    write("text/all.txt", "# a = b = c\nk = é\n");
    ASSERT_TRUE(bake()) << read(log);
    const auto first = baked();
    // The text comes out as little-endian UTF-16 with a byte order mark: 2 bytes for the mark and
    // 2 for each of k, space, =, space, é and the line end make 14. The length is spelled out
    // because the zeros would otherwise end the string. The # line leaves no trace, though it
    // holds two equals signs.
    EXPECT_EQ(first.at("language/all.txt"), std::string("\xff\xfek\0 \0=\0 \0\xe9\0\n\0", 14));
    EXPECT_TRUE(first.contains("bug.json") && first.contains("sound/hiss.mp3") && first.contains("tune.mp3"));

    fs::remove_all(resources);
    // With the cache gone too, nothing can be reused, so equality shows that even the noise and
    // reverb come out identical on a second run.
    fs::remove_all(cache);
    ASSERT_TRUE(bake()) << read(log);
    EXPECT_TRUE(baked() == first);
}

TEST_F(Bake, StopsAtTheFileAndLineOfABadSourceAndLeavesNoWorkFolder) {
    // This skeleton stays in place for all cases, because one of the Lua sources names it as its
    // art.
    write("skeletons/dot.svg", "<svg><circle id='dot' r='4'/></svg>");
    const struct {
        std::string path, text;
        int line;
    } cases[] = {
        {"art/packs/Lobby/a.svg", "<svg>\n<g id='a'>\n<rect width='4' height='4' fill='$mauve'/></g></svg>", 3},
        {"art/packs/Lobby/a.svg", "<svg>\n<use id='a' href='#nothing'/></svg>", 2},
        {"art/packs/Lobby/a.svg", "<svg>\n\n<g id='a'></svg>", 3},
        {"art/packs/Lobby/a.svg", "<svg>\n<pose id='a' of='nobody'/></svg>", 2},
        {"skeletons/a.lua", "return { art = 'dot', clips = { go = { length = 1,\n  wing = 5 } } }", 2},
        {"skeletons/a.lua", "local a = 1\nreturn { size = a.b }", 2},
        {"layouts/a.lua", "return {\n\n  x = = 1 }", 3},
        {"tables/a.lua", "a = 1\nb = }", 2},
        {"text/a.txt", "a = b\nc = d = e\n", 2},
        {"audio/a.sfx", "beep:\n  synth 0.1 sine 440\n  synth 0.1 kazoo\n", 3},
        {"audio/a.abc", "X:1\nM:4/4\nK:C\nCD#EF|\n", 4},
        {"fonts.lua", "return {\n  lost = { face = 'nowhere.ttf', size = 10 } }", 2},
    };
    for (const auto& [path, text, line] : cases) {
        write(path, text);
        EXPECT_FALSE(bake()) << text;
        // The expected text is, for instance, "text/a.txt:2: error: ", with the path relative to
        // the content folder.
        EXPECT_THAT(read(log), HasSubstr(path + ':' + std::to_string(line) + ": error: ")) << text;
        EXPECT_THAT(leftovers(), IsEmpty()) << text;
        // Each bad source is removed again, so that the next case fails through its own fault.
        fs::remove(content / path);
    }
}

// The sound tool stands in for one that takes long, so that the signal finds the baker at work in its folder.
TEST_F(Bake, AnInterruptedBakeLeavesNoWorkFolder) {
    write("audio/sound/all.sfx", "hiss:\n  synth 0.1 whitenoise\n");
    const fs::path tools = folder.path() + "tools";
    fs::create_directories(tools);
    // With exec the shell turns into sleep instead of waiting for it as a second process.
    std::ofstream(tools / "sox") << "#!/bin/sh\nexec sleep 60\n";
    fs::permissions(tools / "sox", fs::perms::owner_all);

    std::vector<std::string> settings{"PATH=" + tools.string() + ":" + std::getenv("PATH"),
                                      "TMPDIR=" + temporary.string()};
    for (char** setting = environ; *setting; ++setting) {
        if (!std::string_view(*setting).starts_with("PATH=") && !std::string_view(*setting).starts_with("TMPDIR="))
            settings.emplace_back(*setting);
    }
    std::vector<std::string> words{baker(), "--content", content, "--resources", resources, "--cache", cache};
    // Both lists are ready before the fork, which leaves the child little to do before execve.
    const std::vector<char*> environment = pointersTo(settings), arguments = pointersTo(words);

    for (const int sent : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(sent));
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const pid_t child = fork();
        if (child == 0) {
            // Parent and child both set the process group, so it exists whichever of them runs
            // first, and the group kill below cannot miss.
            setpgid(0, 0);
            // An ignored signal stays ignored across execve, as under nohup, so the default action
            // is restored first.
            std::signal(sent, SIG_DFL);
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
            execve(arguments[0], arguments.data(), environment.data());
            // Reached only if execve fails. Unlike exit(), _exit() runs none of the exit handlers
            // inherited from the test program.
            _exit(EXIT_FAILURE);
        }
        close(output);
        ASSERT_GT(child, 0);
        setpgid(child, child);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The work folder's appearance shows that the baker is busy; the wait gives up after 30
        // seconds.
        while (leftovers().empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_THAT(leftovers(), testing::SizeIs(1));

        // The signal goes to the baker alone, not to its group, so it has to clean up without help
        // from the tool's death.
        kill(child, sent);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        kill(-child, SIGKILL);  // the stand-in tool
        // The baker must die of the very signal it was sent; an ordinary exit after cleaning up
        // would not do.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sent) << status << "\n" << read(log);
        EXPECT_THAT(leftovers(), IsEmpty());
    }
}

}  // namespace
}  // namespace lanehold
