#pragma once

namespace lanehold {

/// The floor that some dormant screens are opened for. The game has no floors, so no such layer is ever made: the
/// screens only keep what their opener hands them, which is null.
class LevelLayer;

}  // namespace lanehold
