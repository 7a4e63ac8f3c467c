#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/base/Geometry.h"
#include "game/config/FoundationConfig.h"
#include "game/config/LevelAttributeConfig.h"

/// The ways through the game that every flight shares. A step that gives a bool gives false when it did not arrive.
namespace lanehold {

class Button;
class MapMarker;
class Node;
class Pilot;
class RoadLevelLayer;
class RoadNode;
class TableView;

/// The battle that is running, and its lane: only while there is one.
RoadLevelLayer& battle();
RoadNode& lane();
/// The running battle's build spots that nothing stands on.
std::vector<FoundationItem> freeSpots();

/// The first node at or below `root` that is accepted, or null. A null root stands for the running scene.
Node* findNode(FunctionRef<bool(Node&)> accept, Node* root = nullptr);

/// The first node of a class, hidden or not: `findScreen<HelpLayer>()`.
template <class Screen>
Screen* findScreen(Node* root = nullptr) {
    return static_cast<Screen*>(findNode([](Node& node) { return dynamic_cast<Screen*>(&node) != nullptr; }, root));
}

/// A shown and enabled button with this handler, whatever its sound; null when there is none.
Button* findButton(std::string_view handler, Node* root = nullptr);
/// In world points.
Vec2 centreOf(const Node& node);
/// The node's content box, in world points.
Rect boxOf(const Node& node);
/// Waits a few seconds at most for such a button to stand still on the screen, and taps it.
bool tapButton(Pilot& pilot, std::string_view handler, Node* root = nullptr);
/// Runs until the node is shown and has been in sight long enough to take a touch or a key.
bool waitUntilSeen(Pilot& pilot, const Node& node);
/// Once it can be seen, drags the table until the cell is in view, and taps it.
bool tapCell(Pilot& pilot, const TableView& table, int index, Size cellSize);

/// Waits until the curtain has opened on the lobby or on a battle and a person could have seen what it opened on.
bool waitForCurtain(Pilot& pilot);
/// From launch to the lobby. `prepare` may change the profile after it is loaded and before the lobby shows it.
bool goToLobby(Pilot& pilot, const std::function<void()>& prepare = {});
/// For `prepare`: enters stages 1 to `count` in the profile as won, with their tutorials, and opens the next.
void winStages(int count, int stars = 3);

/// Null for a stage that the chapter lacks.
const LevelAttributeItem* findStageRow(int stage);
/// The flag or the hole of a stage.
MapMarker* findMarker(int stage);
/// The middle of its tap box, in world points.
Vec2 tapPointOf(const MapMarker& marker);
/// From the lobby: drags the map until the stage's marker is in view, taps it and waits until the briefing stands and
/// can be seen.
bool openBriefing(Pilot& pilot, int stage);
/// From the briefing until the curtain has opened on the battle, or on the selection before it.
bool startBriefedStage(Pilot& pilot);
/// The same from the lobby.
bool startStage(Pilot& pilot, int stage);

}  // namespace lanehold
