#pragma once

#include <string>

namespace lanehold {

/// A fresh, empty folder that goes, with all it holds, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Absolute; ends in "/".
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace lanehold
