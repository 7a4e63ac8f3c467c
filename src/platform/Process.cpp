/*
 * Looks after what belongs to the process: its output streams, its hold on a folder, its own
 * location and the window size it is asked for. The log is diverted in two layers. The plain form
 * swaps the file behind the standard output descriptor; the bounded form then puts a stdio stream
 * on top that passes its bytes to BoundedLog, which writes to that same descriptor. Output that
 * goes to the descriptor directly is therefore not bounded.
 */
#include "platform/Process.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <regex>
#include <string_view>
#include <unordered_map>

namespace lanehold {
namespace {

/// The window sizes that the command line may ask for, in pixels a side.
constexpr int kSmallestWindowSide = 64;
constexpr int kLargestWindowSide = 16384;

/// A line written so many times tells nothing more by another copy.
constexpr int kCopiesOfALine = 100;
/// Beyond so many different lines, no more are counted.
constexpr std::size_t kLinesCounted = 20000;

/// Where the stream of standard output goes once it is bounded: whole lines into the file behind the descriptor.
class BoundedLog {
public:
    BoundedLog(int file, std::size_t bound) : file_(file), bound_(bound) {}

    void take(std::string_view bytes) {
        // Bytes come in whatever pieces stdio flushes, so an unfinished line waits here for its
        // newline.
        pending_.append(bytes);
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            line(pending_.substr(0, end + 1));
            pending_.erase(0, end + 1);
        }
        // Keeps a run without newlines from growing in memory for ever. It is longer than the
        // bound, so it cannot fit and closes the log.
        if (pending_.size() > bound_) {
            line(pending_ + "\n");
            pending_.clear();
        }
    }

private:
    void line(const std::string& text) {
        if (full_) return;
        // Once the table is full, lines go uncounted, known ones included: they get `unknown_`,
        // which stays 0, and only the size bound holds them back.
        int& copies = counted_.size() < kLinesCounted ? ++counted_[text] : unknown_;
        if (copies > kCopiesOfALine) return;
        // The 100th copy is written with the note after it; from the 101st on, copies are dropped.
        if (copies == kCopiesOfALine) {
            write(text);
            write("(The line above has come " + std::to_string(kCopiesOfALine) +
                  " times: its further copies are left out of this file.)\n");
            return;
        }
        const std::string last = "The log stops here: it has reached its bound of " + std::to_string(bound_ >> 10) +
                                 " KB. With --verbose the terminal shows everything.\n";
        // Counts the closing line's size in, to leave room for it. The first line that does not
        // fit ends the log for good, even if a shorter one would follow.
        if (written_ + text.size() + last.size() > bound_) {
            full_ = true;
            write(last);
            return;
        }
        write(text);
    }

    void write(std::string_view text) {
        // A write may take only part of the text, so the rest is tried again, as it is after a
        // signal. Any other failure drops the rest.
        while (!text.empty()) {
            const ssize_t done = ::write(file_, text.data(), text.size());
            if (done < 0 && errno == EINTR) continue;
            if (done <= 0) return;
            written_ += static_cast<std::size_t>(done);
            text.remove_prefix(static_cast<std::size_t>(done));
        }
    }

    int file_;
    std::size_t bound_;
    std::size_t written_ = 0;
    bool full_ = false;
    std::string pending_;
    std::unordered_map<std::string, int> counted_;
    int unknown_ = 0;
};

ssize_t writeToBoundedLog(void* log, const char* bytes, std::size_t size) {
    static_cast<BoundedLog*>(log)->take({bytes, size});
    // Reports every byte as taken, dropped ones too; a smaller count would put the stream into its
    // error state.
    return static_cast<ssize_t>(size);
}

}  // namespace

std::string executableFolder() {
    std::error_code ignored;
    // When the link cannot be read, the result is an empty string.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::optional<Size> parseWindowSize(const std::string& text) {
    const auto isSide = [](int pixels) { return pixels >= kSmallestWindowSide && pixels <= kLargestWindowSide; };
    int width = 0;
    int height = 0;
    char rest = 0;
    // Six digits a side cannot overflow an int. The last field catches anything left over:
    // "1280x720p" fills three fields and is refused.
    if (std::sscanf(text.c_str(), "%6dx%6d%c", &width, &height, &rest) != 2 || !isSide(width) || !isSide(height))
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::FILE* divertStandardOutput(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return nullptr;

    // Text still in the buffer belongs to the old target; without the flush it would end up in the
    // file.
    std::fflush(stdout);
    std::FILE* before = ::fdopen(::dup(STDOUT_FILENO), "w");
    ::dup2(file, STDOUT_FILENO);
    ::close(file);
    return before;
}

std::FILE* divertStandardOutput(const std::string& path, std::size_t bound) {
    std::FILE* before = divertStandardOutput(path);
    if (!before) return nullptr;
    // Lives as long as the process: static objects print after `main` returns.
    const cookie_io_functions_t functions{
        .read = nullptr, .write = &writeToBoundedLog, .seek = nullptr, .close = nullptr};
    std::FILE* bounded = ::fopencookie(new BoundedLog(STDOUT_FILENO, bound), "w", functions);
    // glibc lets `stdout` be assigned, so later printf calls pass through the bound. If the stream
    // could not be made, the log still goes to the file, unbounded.
    if (bounded) stdout = bounded;
    return before;
}

FolderHold holdFolder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Never closed: the lock is the process's for as long as it lives.
    const int lock =
        ::open((std::filesystem::path(folder) / "lanehold.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0) return FolderHold::CannotLock;
    // Does not wait: a lock held elsewhere fails at once with EWOULDBLOCK.
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0) return FolderHold::Held;
    // Read before `close`, which may change errno.
    const bool busy = errno == EWOULDBLOCK;
    ::close(lock);
    return busy ? FolderHold::HeldByAnother : FolderHold::CannotLock;
}

void removeLeftoverTemporaries(const std::string& folder) {
    // Matches "save.xml.tmp.1234.5" but not "save.tmp". A temporary that another process is still
    // writing matches too, so the folder should be held first.
    static const std::regex temporary(R"(.+\.tmp\.[0-9]+\.[0-9]+)");
    std::error_code error;
    // A folder that cannot be opened gives an empty loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && std::regex_match(entry.path().filename().string(), temporary))
            std::filesystem::remove(entry.path(), ignored);
    }
}

QuietStandardError::QuietStandardError() {
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // `saved_` stays -1, which tells the destructor that there is nothing to restore.
    if (nowhere < 0) return;
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    if (saved_ < 0) return;
    // Flushed while the stream still leads nowhere, so that held-back text does not appear after
    // the restore.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

}  // namespace lanehold
