#pragma once

namespace lanehold {

/// Marks a stage of the start-up loading. No screen can be drawn during it, so there is nothing to report to.
inline void setLoadingProgress() {}

}  // namespace lanehold
