#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Support.h"

namespace lanehold::bake {

using Maker = std::function<std::string()>;

/// The name of whatever this build of the baker makes from `recipe`, which must hold everything the result depends on.
std::string keyOf(std::string_view recipe);

/// Expensive results, filed by key. Any number of threads and processes may share one folder.
class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

    /// The bytes filed under `key`, made and filed first if need be.
    std::string fetch(const std::string& key, const Maker& make) const;
    /// Removes what nobody has fetched for a month.
    void prune() const;

private:
    fs::path folder_;
};

}  // namespace lanehold::bake
