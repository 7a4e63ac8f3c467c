#pragma once

#include <string>
#include <vector>

#include "Page.h"

namespace lanehold::bake {

/// An entry of fonts.lua. Lengths are points.
struct FontRecipe {
    Place source;
    std::string name;
    std::string face;
    std::string characters;
    double size = 0;
    double lineHeight = 0;
    /// Added to the width of every stroke.
    double bold = 0;
    double outline = 0;
    /// How far the outline also reaches downwards.
    double shadow = 0;
    Pixel ink;
    bool isOnBattlePage = false;
    /// The face itself is shipped, as NAME.ttf, instead of a bitmap font.
    bool isScalable = false;
};

/// The entries of the file, sorted by name; none if it does not exist.
std::vector<FontRecipe> readFontRecipes(const fs::path& file);
/// White glyphs in their outline, and the .fnt file of them.
Bundle renderFont(const FontRecipe& recipe);

}  // namespace lanehold::bake
