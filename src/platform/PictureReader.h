#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace lanehold {

/// A picture's pixels in main memory, for tools that look at what the art holds.
struct PicturePixels {
    int width = 0;
    int height = 0;
    /// Row by row from the top, straight alpha.
    std::vector<Color4> pixels;
};

/// Nothing when the bytes are no picture.
std::optional<PicturePixels> readPicture(std::string_view bytes);

}  // namespace lanehold
