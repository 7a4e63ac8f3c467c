#pragma once

namespace lanehold {

class RoadNode;
struct WaveDynamic;

/// Sends the unit that is due in the level's main wave file, with its wave's prompt and its batch's talk.
void tickLevelWave(float now, WaveDynamic& cursor, RoadNode* road);

/// Deals the card that is due in the level's card file, or holds it back while the belt is full.
void tickLevelCard(float now, WaveDynamic& cursor, RoadNode* road);

}  // namespace lanehold
