#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/NonCopyable.h"

/// What every program that runs the game needs of its process.
namespace lanehold {

std::string executableFolder();

/// "1280x720"; nothing for any other text, or for a size that no window has.
std::optional<Size> parseWindowSize(const std::string& text);

/// Points standard output, and with it the log, at a file. Returns a stream to where it pointed before; null when the
/// file cannot be written, and then nothing has changed.
std::FILE* divertStandardOutput(const std::string& path);

/// What the game's log file stays under.
constexpr std::size_t kLogBound = 4u << 20;

/// The same for a file that stays under `bound` bytes however long the process runs: a line that has been written
/// many times is left out from then on, and when the file is full a last line says where it stopped.
std::FILE* divertStandardOutput(const std::string& path, std::size_t bound);

/// Whether this process now holds the folder: through a lock that the system lets go of when the process ends, in
/// whatever way.
enum class FolderHold { Held, HeldByAnother, CannotLock };
FolderHold holdFolder(const std::string& folder);

/// Removes what writes that were cut off, by a kill or a crash, left of their temporary files in the folder.
void removeLeftoverTemporaries(const std::string& folder);

/// Keeps standard error quiet while it lives: for libraries that print what the program says better itself.
class QuietStandardError : NonCopyable {
public:
    QuietStandardError();
    ~QuietStandardError();

private:
    int saved_ = -1;
};

}  // namespace lanehold
