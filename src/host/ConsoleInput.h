#pragma once

#include <optional>
#include <string>

namespace lanehold {

/// Lines of standard input, without ever waiting for one.
class ConsoleInput {
public:
    std::optional<std::string> nextLine();

private:
    void readWhatHasArrived();

    std::string pending_;
    bool ended_ = false;
};

}  // namespace lanehold
