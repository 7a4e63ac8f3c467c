/*
 * Floods a diverted standard output from a child process, then reads the log file back to check
 * which lines were kept and where it stopped.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "platform/Process.h"
#include "platform/TemporaryFolder.h"

namespace lanehold {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(BoundedLog, KeepsTheLinesThatTellSomethingAndStopsAtItsBoundSayingSo) {
    constexpr std::size_t kBound = 64 << 10;
    const TemporaryFolder folder;
    const std::string path = folder.path() + "lanehold.log";
    const auto printALongRun = [&] {
        if (!divertStandardOutput(path, kBound)) std::_Exit(EXIT_FAILURE);
        // _Exit does not flush stdio buffers, so line buffering is what gets every printed line
        // out before the process ends.
        std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
        for (int event = 0; event < 100000; ++event) std::printf("----skeleton event: sound:hit----\n");
        logLine("The profile could not be saved");
        // These lines all differ, so they are not dropped as copies, and their sheer amount drives
        // the file to its bound.
        for (int line = 0; line < 100000; ++line) std::printf("line %d\n", line);
        std::_Exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(printALongRun(), testing::ExitedWithCode(EXIT_SUCCESS), "");

    const std::string text = files::read(path).value_or("");
    EXPECT_LE(text.size(), kBound);
    // The file must end close to the bound of 65536 bytes, not far short of it.
    EXPECT_GT(text.size(), kBound - 200);
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_GT(lines.size(), 110u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "----skeleton event: sound:hit----"), 100);
    EXPECT_THAT(lines[100], testing::HasSubstr("further copies are left out"));
    EXPECT_EQ(lines[101], "The profile could not be saved");
    EXPECT_EQ(lines[102], "line 0");
    EXPECT_EQ(lines.back(),
              "The log stops here: it has reached its bound of 64 KB. With --verbose the terminal shows everything.");
}

}  // namespace
}  // namespace lanehold
