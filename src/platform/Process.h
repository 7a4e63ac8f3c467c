#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

/// What every program that runs the game needs of its process.
namespace lanehold {

std::string executableFolder();

/// "1280x720"; nothing for any other text, or for a size that no window has.
std::optional<Size> parseWindowSize(const std::string& text);

/// Points standard output, and with it the log, at a file. Returns a stream to where it pointed before; null when the
/// file cannot be written, and then nothing has changed.
std::FILE* divertStandardOutput(const std::string& path);

}  // namespace lanehold
