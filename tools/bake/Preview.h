#pragma once

#include <string>
#include <vector>

#include "Image.h"
#include "Studio.h"

namespace lanehold::bake {

/// What a preview sheet shows, and how: the skeletons or sheets, the clips and skin, the frames, the zoom and backdrop.
struct PreviewOptions {
    /// Skeletons; or packs, fonts ("X.fnt") and SVG files.
    std::vector<std::string> names;
    std::vector<std::string> clips;
    std::string skin;
    int frames = 8;
    /// Pixels per point; 0 leaves the choice to the kind of sheet.
    double zoom = 0;
    bool isLineUp = false;
    std::string backdrop = "#b9cf9a";
};

/// A contact sheet, for judging art without the game.
Image renderPreview(const Studio& studio, const PreviewOptions& options);

}  // namespace lanehold::bake
