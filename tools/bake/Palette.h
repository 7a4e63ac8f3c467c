#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Support.h"

namespace lanehold::bake {

/// The named colours of the .palette files in a folder. Each has the tones deep, dark, light and pale, which are
/// derived from it unless a file gives them.
class Palette {
public:
    explicit Palette(const fs::path& folder);

    /// The "#rrggbb" of "moss", "moss.dark" or "#6aa84f.dark".
    std::string colour(const std::string& name, const Place& place) const;
    /// `text` with every "$moss" and "$moss.dark" replaced.
    std::string substitute(std::string_view text, const Place& place) const;

private:
    std::map<std::string, std::string> colours_;
};

}  // namespace lanehold::bake
