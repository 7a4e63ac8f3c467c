#pragma once

#include <string>

#include "engine/base/NonCopyable.h"

namespace lanehold {

/// A fresh, empty folder that goes, with all it holds, when this does.
class TemporaryFolder : NonCopyable {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    /// Absolute; ends in "/".
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace lanehold
