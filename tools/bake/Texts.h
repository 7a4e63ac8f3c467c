#pragma once

#include "Output.h"

namespace lanehold::bake {

/// layouts/X.lua becomes ccb/X.ccbi, unchanged once its syntax is checked.
void bakeLayouts(const fs::path& content, Output& output);
/// tables/X becomes X, unchanged once it is checked for what the game's readers would silently misread.
void bakeTables(const fs::path& content, Output& output);
/// text/X.txt becomes language/X.txt in UTF-16, with the list of them all.
void bakeLanguage(const fs::path& content, Output& output);

}  // namespace lanehold::bake
