#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lanehold::bake {

namespace fs = std::filesystem;

/// A line of a source file, for messages.
struct Place {
    fs::path file;
    int line = 1;
};

/// Reports a bad source as a compiler would and ends the process with a failure, from any thread.
/// Files appear whole or not at all, so the next bake carries on from here.
[[noreturn]] void stop(const Place& place, std::string_view message);
/// Lets an interrupt, a hang-up or a termination end the bake as `stop` does, without leaving workshops behind. Before
/// any other thread starts: they all leave those signals to one thread of its own.
void stopCleanlyOnSignals();

std::string readFile(const fs::path& file);
/// Makes the folders, and replaces the file in one step so that other processes never see half of it.
void writeFile(const fs::path& file, std::string_view bytes);
/// The files below `folder` with the extension (any, if empty), sorted. Hidden files are left out.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

/// A 128-bit hash in hexadecimal.
std::string digest(std::string_view bytes);
std::vector<std::string> linesOf(const std::string& text);
std::vector<std::string> wordsOf(const std::string& text);
/// The numbers of a list separated by spaces or commas, up to the first thing that is none.
std::vector<double> numbersOf(const char* text);
/// The shortest text of a number, to six digits.
std::string decimal(double value);

/// Calls `work` with every index below `count` on all cores. A title shows progress if the work takes a while.
void inParallel(std::string_view title, std::size_t count, const std::function<void(std::size_t)>& work);

/// Whether an outside tool did its work, and what it said.
struct ToolResult {
    bool succeeded = false;
    std::string messages;
};

/// A temporary folder in which outside tools are run. It is removed on every way out, `stop` included.
class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    std::string file(std::string_view name) const { return folder_ / name; }
    /// Runs a program without a shell and waits for it.
    ToolResult run(std::vector<std::string> command) const;

private:
    fs::path folder_;
};

}  // namespace lanehold::bake
