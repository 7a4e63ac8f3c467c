/*
 * Makes a folder with a unique name in the system's temporary directory and removes it when the
 * object dies.
 */
#include "platform/TemporaryFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace lanehold {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "lanehold-XXXXXX") {
    // Replaces the X's in place, so `path_` becomes the real name.
    if (!::mkdtemp(path_.data())) {
        std::perror(path_.c_str());
        std::exit(EXIT_FAILURE);
    }
    // Added last, because the template must end in the X's.
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace lanehold
