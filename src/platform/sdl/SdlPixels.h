#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Surface;

namespace lanehold {

/// Pixels in main memory, as RGBA bytes with straight alpha.
using SdlPixels = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Null when the bytes are no picture.
SdlPixels decodePixels(std::string_view bytes);
/// Null when the font cannot be read or the text is empty.
SdlPixels rasterize(const OutlineText& text);
/// Every pixel, row by row from the top.
std::vector<Color4> copyPixels(const SdlPixels& pixels);

bool savePng(const Snapshot& snapshot, const std::string& path);

}  // namespace lanehold
