/*
 * Decodes a picture and copies its pixels out, so that the result does not depend on the SDL
 * surface.
 */
#include "platform/PictureReader.h"

#include <SDL.h>

#include "platform/sdl/SdlPixels.h"

namespace lanehold {

std::optional<PicturePixels> readPicture(std::string_view bytes) {
    const SdlPixels decoded = decodePixels(bytes);
    if (!decoded) return std::nullopt;
    return PicturePixels{decoded->w, decoded->h, copyPixels(decoded)};
}

}  // namespace lanehold
