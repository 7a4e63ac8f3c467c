#pragma once

#include <string>
#include <vector>

#include "Cache.h"
#include "Support.h"

namespace lanehold::bake {

/// An MP3 file to be made.
struct Sound {
    Place source;
    fs::path path;
    std::string key;
    Maker make;
};

/// The tunes (.abc) and the effects (of the .sfx files) below `folder`.
std::vector<Sound> readSounds(const fs::path& folder);

}  // namespace lanehold::bake
