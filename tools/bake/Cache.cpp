/*
 * Files results under a digest of what they are made from, and uses the files' write times as a
 * record of last use.
 */
#include "Cache.h"

#include <chrono>

#include "Embedded.h"

namespace lanehold::bake {

std::string keyOf(std::string_view recipe) {
    return digest(kBakerVersion + digest(recipe));
}

std::string Cache::fetch(const std::string& key, const Maker& make) const {
    const fs::path file = folder_ / key.substr(0, 2) / key;
    std::error_code absent;
    // Touching the file both tests that it exists and renews its age, so `prune` spares what is
    // still fetched.
    fs::last_write_time(file, fs::file_time_type::clock::now(), absent);
    if (!absent) return readFile(file);
    std::string bytes = make();
    writeFile(file, bytes);
    return bytes;
}

void Cache::prune() const {
    constexpr std::chrono::days kShelfLife{30};
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    const fs::path mark = folder_ / ".pruned";
    if (const auto pruned = fs::last_write_time(mark, error); !error && now - pruned < std::chrono::days{1}) return;
    writeFile(mark, "");

    for (const fs::path& file : filesBelow(folder_)) {
        const std::string name = file.filename();
        // Only a file with a key's length, in the folder named by its first two letters, may go.
        const bool isOurs = name.size() == keyOf("").size() && file.parent_path() == folder_ / name.substr(0, 2);
        const auto fetched = fs::last_write_time(file, error);
        if (isOurs && !error && now - fetched > kShelfLife) fs::remove(file, error);
    }
}

}  // namespace lanehold::bake
