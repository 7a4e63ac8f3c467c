#pragma once

namespace lanehold {

class RoadNode;
class StrongPoint;
struct StrongPointAttribute;

/// Builds and runs the strong points of a level.
class StrongPointController {
public:
    StrongPointController() = delete;

    /// Builds the sites that the level's end condition lists.
    static void initLevelStrongPoint(float now, RoadNode* road);
    /// Does nothing for a null row.
    static void addStrongPoint(float now, const StrongPointAttribute* attribute, RoadNode* road);
    static void tickState(float now, float dt, StrongPoint* point);
    /// Clears the enemy's count at every site and reopens the closed ones, when a lost battle is continued.
    static void payResetNpcNum();
};

}  // namespace lanehold
