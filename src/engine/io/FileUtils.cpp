/*
 * Resolves names against a root and search folders, reads whole files and replaces files by way of
 * a temporary one. `exists` and `read` resolve their path through `fullPath`. The folders sit in
 * one shared record, where order matters: `addSearchPath` joins its folder to the root of that
 * moment, so `setRoot` comes first.
 */
#include "engine/io/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace lanehold::files {
namespace {

namespace fs = std::filesystem;

/// Where the game's files are read from, in order, and where it may write.
struct Folders {
    fs::path root;
    std::vector<fs::path> searchPaths;
    fs::path writable;
};

// An absolute `folder` replaces the current one in the join. With "/app" current, "data/../res"
// gives "/app/res".
fs::path absolute(std::string_view folder) {
    std::error_code ignored;
    return (fs::current_path(ignored) / folder).lexically_normal();
}

/// Never destroyed: static objects write their files after `main` returns.
Folders& folders() {
    static auto& known = *new Folders{absolute(""), {}, absolute("")};
    return known;
}

// `write` may take fewer bytes than asked or be interrupted by a signal, so the loop drops what
// was taken and goes on. A result of 0 counts as failure, since repeating it might never end.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    // `close` stands first so that it runs even after a failed write.
    return ::close(file) == 0 && written;
}

}  // namespace

void setRoot(std::string_view folder) {
    folders().root = absolute(folder);
    folders().searchPaths.clear();
}

void addSearchPath(std::string_view folder) {
    folders().searchPaths.push_back(folders().root / folder);
}

bool isAbsolutePath(std::string_view path) {
    return path.starts_with('/');
}

std::string fullPath(std::string_view path) {
    if (path.empty()) return {};
    const auto within = [path](const fs::path& folder) { return (folder / path).lexically_normal().string(); };
    const Folders& known = folders();
    // Joining an absolute path to a folder yields the path itself, so the root has no effect on
    // it.
    if (isAbsolutePath(path) || known.searchPaths.empty()) return within(known.root);

    std::error_code ignored;
    // With root "/app" and search folders "hd" and "sd", an "a.png" found only in "sd" gives
    // "/app/sd/a.png"; found nowhere, it gives "/app/hd/a.png".
    for (const fs::path& folder : known.searchPaths) {
        if (std::string candidate = within(folder); fs::exists(candidate, ignored)) return candidate;
    }
    return within(fs::exists(within(known.root), ignored) ? known.root : known.searchPaths.front());
}

std::string pathRelativeToFile(std::string_view name, std::string_view file) {
    // Without a "/", `rfind` gives the largest value, which wraps to 0 when 1 is added, so `name`
    // comes back alone.
    return std::string(file.substr(0, file.rfind('/') + 1)).append(name);
}

bool exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(fullPath(path), ignored);
}

std::optional<std::string> read(std::string_view path) {
    const std::string full = fullPath(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(full, error);  // Fails for all but regular files.
    if (error) return std::nullopt;

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(full.c_str(), "rb"), &std::fclose);
    std::string bytes(size, '\0');
    // A file that shrank after its size was taken reads short and counts as unreadable; an empty
    // file gives an empty string, not nothing.
    if (!file || std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // A name of this write's own, so that two writers of one file never write into each other's bytes.
    static std::atomic<unsigned> writes{0};
    const std::string sibling = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++writes);
    if (writeAndSync(sibling, bytes) && std::rename(sibling.c_str(), path.c_str()) == 0) return true;
    // Kept because `unlink` may overwrite the cause of the failure in `errno`.
    const int reason = errno;
    ::unlink(sibling.c_str());
    errno = reason;
    return false;
}

void setWritablePath(std::string_view folder) {
    folders().writable = absolute(folder);
}

std::string writablePath() {
    // Joining an empty name adds the closing "/".
    return (folders().writable / "").string();
}

}  // namespace lanehold::files
