#pragma once

#include "Cache.h"
#include "Support.h"

namespace lanehold::bake {

/// Brings the folder `resources` up to date with the folder `content`.
void bake(const fs::path& content, const fs::path& resources, const Cache& cache);

}  // namespace lanehold::bake
