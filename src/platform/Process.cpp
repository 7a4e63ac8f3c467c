#include "platform/Process.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace lanehold {
namespace {

/// The window sizes that the command line may ask for, in pixels a side.
constexpr int kSmallestWindowSide = 64;
constexpr int kLargestWindowSide = 16384;

}  // namespace

std::string executableFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::optional<Size> parseWindowSize(const std::string& text) {
    const auto isSide = [](int pixels) { return pixels >= kSmallestWindowSide && pixels <= kLargestWindowSide; };
    int width = 0;
    int height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%6dx%6d%c", &width, &height, &rest) != 2 || !isSide(width) || !isSide(height))
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::FILE* divertStandardOutput(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return nullptr;

    std::fflush(stdout);
    std::FILE* before = ::fdopen(::dup(STDOUT_FILENO), "w");
    ::dup2(file, STDOUT_FILENO);
    ::close(file);
    return before;
}

}  // namespace lanehold
