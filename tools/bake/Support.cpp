#include "Support.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <sstream>
#include <thread>

namespace lanehold::bake {
namespace {

/// Held by whatever ends the process, which never lets go: the first to leave is the one that reports.
std::mutex leaving;

/// Held shared by whatever may make a folder; whatever ends the process takes it for good before it removes the
/// workshops, so that no thread still at work can make one of them again in the moment before the process is gone.
std::shared_mutex making;

/// The folders of the workshops that exist, so that a way out which runs no destructors can still remove them.
struct OpenWorkshops {
    std::mutex lock;
    std::set<fs::path> folders;
};

OpenWorkshops& openWorkshops() {
    static OpenWorkshops open;
    return open;
}

constexpr int kRemovalTries = 100;

void removeOpenWorkshops() {
    making.lock();
    OpenWorkshops& open = openWorkshops();
    const std::scoped_lock hold(open.lock);
    for (const fs::path& folder : open.folders) {
        // A tool still running may make a file in the folder while it is being emptied, which leaves the folder
        // standing; then it is emptied again, until it is gone or fails for another reason. A tool that never stops
        // making files must not hold the process up for good, so the tries are few.
        std::error_code error;
        for (int tries = 0; tries < kRemovalTries; ++tries) {
            fs::remove_all(folder, error);
            if (error != std::errc::directory_not_empty) break;
        }
    }
    open.folders.clear();
}

/// Those that would end the bake. One that the bake was started to ignore, as a job in the background ignores an
/// interrupt, stays ignored.
sigset_t stoppingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        if (sigaction(number, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) sigaddset(&signals, number);
    }
    return signals;
}

}  // namespace

void stop(const Place& place, std::string_view message) {
    leaving.lock();
    std::fflush(stdout);
    std::fprintf(stderr, "%s:%d: error: %s\n", place.file.c_str(), place.line, std::string(message).c_str());
    removeOpenWorkshops();
    std::_Exit(EXIT_FAILURE);
}

void stopCleanlyOnSignals() {
    const sigset_t signals = stoppingSignals();
    if (sigisemptyset(&signals)) return;
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals] {
        int number = 0;
        if (sigwait(&signals, &number) != 0) return;
        leaving.lock();
        removeOpenWorkshops();
        // Ends as the signal would have, so that whoever sent it sees that.
        sigset_t received;
        sigemptyset(&received);
        sigaddset(&received, number);
        pthread_sigmask(SIG_UNBLOCK, &received, nullptr);
        raise(number);
        std::_Exit(EXIT_FAILURE);
    }).detach();
}

std::string readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream in(file, std::ios::binary);
    if (error || !in.read(bytes.data(), std::ssize(bytes))) stop({file}, "cannot be read");
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    bool isWritten = false;
    {
        const std::shared_lock hold(making);
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        const fs::path draft = file.parent_path() / (".draft" + std::to_string(gettid()));
        std::ofstream out(draft, std::ios::binary);
        out.write(bytes.data(), std::ssize(bytes));
        out.close();
        if (out) fs::rename(draft, file, error);
        isWritten = out && !error;
    }
    if (!isWritten) stop({file}, "cannot be written");
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || file.filename().native().starts_with('.')) continue;
        if (extension.empty() || file.extension() == extension) files.push_back(file);
    }
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    char text[33];
    std::snprintf(text, sizeof text, "%016lx%016lx", hash.high64, hash.low64);
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

std::vector<double> numbersOf(const char* text) {
    std::vector<double> numbers;
    for (char* end = nullptr; text; text = end + std::strspn(end, ", ")) {
        const double number = std::strtod(text, &end);
        if (end == text) break;
        numbers.push_back(number);
    }
    return numbers;
}

std::string decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void inParallel(std::string_view title, std::size_t count, const std::function<void(std::size_t)>& work) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::seconds kReportEvery{1};
    std::atomic<std::size_t> next = 0;
    std::mutex reporting;
    std::size_t done = 0;
    auto lastReport = Clock::now();

    const auto worker = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
            const std::scoped_lock lock(reporting);
            ++done;
            if (title.empty() || Clock::now() - lastReport < kReportEvery) continue;
            lastReport = Clock::now();
            std::printf("[%zu/%zu] Baking %s\n", done, count, std::string(title).c_str());
            std::fflush(stdout);
        }
    };
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        helpers.emplace_back(worker);
    }
    worker();
}

Workshop::Workshop() {
    std::error_code error;
    std::string pattern = fs::temp_directory_path(error) / "lanehold-bake-XXXXXX";
    bool isMade = false;
    {
        // Made and listed in one step, so that no way out can come between and miss it.
        const std::shared_lock mayMake(making);
        OpenWorkshops& open = openWorkshops();
        const std::scoped_lock hold(open.lock);
        isMade = mkdtemp(pattern.data()) != nullptr;
        if (isMade) open.folders.insert(pattern);
    }
    if (!isMade) stop({pattern}, "cannot be made");
    folder_ = pattern;
}

Workshop::~Workshop() {
    OpenWorkshops& open = openWorkshops();
    const std::scoped_lock hold(open.lock);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    open.folders.erase(folder_);
}

ToolResult Workshop::run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = file("messages");
    // The tool hears the signals that the bake leaves to one thread.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &streams, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    posix_spawnattr_destroy(&attributes);
    if (failure) return {false, "cannot run " + command[0] + ": " + std::strerror(failure)};

    int status = 0;
    return {waitpid(child, &status, 0) == child && status == 0, readFile(log)};
}

}  // namespace lanehold::bake
