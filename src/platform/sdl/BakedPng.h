#pragma once

#include <string_view>

#include "platform/sdl/SdlPixels.h"

namespace lanehold {

/// Reads the PNG files that the content's baker writes (8-bit RGBA, not interlaced, every row unfiltered) in one pass
/// of a fast inflater, several times quicker than a general reader. Null for any other file, and for a broken one.
SdlPixels decodeBakedPng(std::string_view bytes);

}  // namespace lanehold
