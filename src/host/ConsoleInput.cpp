/*
 * Cuts lines out of bytes buffered from standard input. A call makes at most one read, and only
 * when no whole line is buffered and a poll with zero timeout reports something.
 */
#include "host/ConsoleInput.h"

#include <poll.h>
#include <unistd.h>

#include <array>

namespace lanehold {

std::optional<std::string> ConsoleInput::nextLine() {
    if (pending_.find('\n') == std::string::npos) readWhatHasArrived();
    const std::size_t end = pending_.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return line;
}

void ConsoleInput::readWhatHasArrived() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (ended_ || ::poll(&input, 1, 0) <= 0) return;

    std::array<char, 1024> buffer{};
    const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    ended_ = count <= 0;
    if (!ended_) {
        pending_.append(buffer.data(), static_cast<std::size_t>(count));
    } else if (!pending_.empty()) {
        // Ends a last line that came without a newline, so it is still returned.
        pending_ += '\n';
    }
}

}  // namespace lanehold
