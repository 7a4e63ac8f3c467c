/*
 * Turns goals such as opening a stage into taps and drags, and steps the game between them until
 * it has caught up. Searches walk the scene's tree, positions are converted to world points, and
 * the pilot touches there. Each wait has a limit, so a step that gets nowhere comes back false
 * instead of hanging. The steps build on one another: the lobby first, then a briefing, then the
 * battle, because later ones look for nodes that earlier ones bring up. Only winStages writes to
 * the profile directly.
 */
#include "pilot/Navigation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/layout/TimelineManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/config/ConfigManager.h"
#include "game/lobby/LobbyLayer.h"
#include "game/lobby/MapMarker.h"
#include "game/lobby/PushWindowLayer.h"
#include "game/profile/PlayerInfo.h"
#include "pilot/Pilot.h"

namespace lanehold {
namespace {

// Game time, not real time: runUntil turns it into a number of frames.
constexpr float kPatienceSeconds = 10;
/// Points a frame: a button that only pulses or bobs counts as standing still.
constexpr float kStillSpeed = 0.5f;

/// The map is dragged along a strip that holds no marker and no button.
constexpr float kDragY = 545;
constexpr float kLongestDrag = 400;
constexpr float kDragSeconds = 0.5f;
constexpr float kCoastSeconds = 0.6f;
constexpr int kMostDrags = 16;
/// A marker nearer than this to an edge of the window is dragged further in.
constexpr float kEdgeMargin = 60;

// In a window 1000 wide, a marker at x 1300 is 800 off centre. The drag is cut to 400, so the
// finger goes from 500 to 100, and the next round measures what is left.
bool bringIntoView(Pilot& pilot, const MapMarker& marker) {
    const float middle = winSize().width / 2;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const float offCentre = tapPointOf(marker).x - middle;
        if (std::abs(offCentre) < middle - kEdgeMargin) return true;
        const float distance = std::clamp(offCentre, -kLongestDrag, kLongestDrag);
        pilot.drag({middle, kDragY}, {middle - distance, kDragY}, kDragSeconds);
        pilot.run(kCoastSeconds);
    }
    return false;
}

}  // namespace

RoadLevelLayer& battle() {
    return *RoadLevelLayer::shared();
}

RoadNode& lane() {
    return *battle().getRoad();
}

std::vector<FoundationItem> freeSpots() {
    std::vector<FoundationItem> spots;
    ConfigManager::shared()->getFoundationData(levelRow().foundationIdx, spots);
    std::erase_if(spots, [](const FoundationItem& spot) { return lane().isFoundationBuildTrap(spot.id); });
    return spots;
}

// Depth first, parents before children: an accepted node hides any match below it, and a child's
// whole subtree comes before the next sibling.
Node* findNode(FunctionRef<bool(Node&)> accept, Node* root) {
    if (!root) root = Director::shared().getRunningScene();
    if (!root || accept(*root)) return root;
    for (Node* child : root->getChildren()) {
        if (Node* found = findNode(accept, child)) return found;
    }
    return nullptr;
}

Button* findButton(std::string_view handler, Node* root) {
    const auto answers = [handler](Node& node) {
        const auto* button = dynamic_cast<Button*>(&node);
        if (!button || !button->isEnabled() || !button->isShown()) return false;
        const std::string_view name = button->getHandlerName();
        // The name counts up to its first '#'. Without one, find gives npos and substr keeps the
        // whole name.
        return name.substr(0, name.find('#')) == handler;
    };
    return static_cast<Button*>(findNode(answers, root));
}

Vec2 centreOf(const Node& node) {
    return node.convertToWorldSpace(Rect::at({}, node.getContentSize()).center());
}

Rect boxOf(const Node& node) {
    return node.nodeToWorld().apply(Rect::at({}, node.getContentSize()));
}

bool tapButton(Pilot& pilot, std::string_view handler, Node* root) {
    std::optional<Vec2> place;
    // A person taps only what stands still and has been seen.
    const auto standsStill = [&] {
        const Button* button = Director::shared().isInTransition() ? nullptr : findButton(handler, root);
        // Emptying the place each frame means that a frame without the button, or in a transition,
        // starts the comparison over. It takes two sightings in a row, so the first call never
        // succeeds.
        const std::optional<Vec2> before = std::exchange(place, std::nullopt);
        if (button) place = centreOf(*button);
        return place && before && place->distanceTo(*before) < kStillSpeed &&
               Rect::at({}, winSize()).contains(*place) && !Director::shared().sightGate().holds(*button);
    };
    if (!pilot.runUntil(standsStill, kPatienceSeconds)) return false;
    // runUntil returns without another step once the condition holds, so this is the place just
    // checked.
    pilot.tap(*place);
    return true;
}

bool waitUntilSeen(Pilot& pilot, const Node& node) {
    return pilot.runUntil([&node] { return node.isShown() && !Director::shared().sightGate().holds(node); },
                          kPatienceSeconds);
}

bool tapCell(Pilot& pilot, const TableView& table, int index, Size cellSize) {
    // A person taps a list only once it has been seen.
    if (!waitUntilSeen(pilot, table)) return false;
    const auto offset = static_cast<float>(index) + 0.5f;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        // A vertical list counts cells from the top while y grows upwards: in a list 800 high with
        // cells of 100, index 2 lies at 800 - 250 = 550.
        const Vec2 inList = table.getDirection() == ScrollDirection::Vertical
                                ? Vec2{cellSize.width / 2, table.getScrolledSize().height - offset * cellSize.height}
                                : Vec2{offset * cellSize.width, cellSize.height / 2};
        const Vec2 point = table.getContainer()->convertToWorldSpace(inList);
        if (table.containsWorldPoint(point)) {
            pilot.tap(point);
            return true;
        }
        const Vec2 middle = centreOf(table);
        // The finger moves away from the cell by half its distance: for a cell 300 to the right,
        // it goes 150 to the left.
        pilot.drag(middle, lerp(middle, point, -0.5f), kDragSeconds);
        pilot.run(2 * kCoastSeconds);
    }
    return false;
}

bool waitForCurtain(Pilot& pilot) {
    // A person acts on what the curtain opens on once it has been seen.
    const auto isSeen = [] {
        // Looked up anew each frame, as the layers can change during the wait. A layer that does
        // not exist holds nothing up.
        const LevelScene* scene = LevelScene::shared();
        if (!scene || scene->isChangingPlace()) return false;
        const SightGate& gate = Director::shared().sightGate();
        const Node* lobby = scene->getLobbyLayer();
        const Node* lane = RoadLevelLayer::shared();
        return !(lobby && gate.holds(*lobby)) && !(lane && gate.holds(*lane));
    };
    return pilot.runUntil(isSeen, kPatienceSeconds);
}

bool goToLobby(Pilot& pilot, const std::function<void()>& prepare) {
    if (!tapButton(pilot, "onStartGame")) return false;
    if (!pilot.runUntil([] { return LevelScene::shared() != nullptr; }, kPatienceSeconds)) return false;
    // Has to come before the wait for the curtain, or the lobby would be seen with the old
    // profile.
    if (prepare) prepare();
    return waitForCurtain(pilot) && LevelScene::shared()->getLobbyLayer();
}

void winStages(int count, int stars) {
    PlayerInfo& profile = *PlayerInfo::shared();
    for (int stage = 1; stage <= count; ++stage) {
        bool isNew = false;
        // Set first, because neither of the next two calls is passed the stage number.
        profile.battleLevel->set(1, stage, 0);
        profile.calStarCollection({}, stars, 0, 0, 0, isNew);
        profile.unLockLevelProgress();
    }
    if (count >= 1) profile.teach1 = 1;
    if (count >= 2) profile.teach2 = 1;
    if (count >= 4) profile.teach4 = 1;
    if (count >= 5) profile.teach5 = 1;
}

const LevelAttributeItem* findStageRow(int stage) {
    const LevelAttributeConfig* chapter = ConfigManager::shared()->getLevelAttributeCfg(1);
    return chapter ? chapter->getLevelAttributeItem(stage, LD_Easy) : nullptr;
}

MapMarker* findMarker(int stage) {
    return static_cast<MapMarker*>(findNode([stage](Node& node) {
        const auto* marker = dynamic_cast<MapMarker*>(&node);
        return marker && marker->getSmallLevel() == stage;
    }));
}

Vec2 tapPointOf(const MapMarker& marker) {
    // The tap box is in the parent's coordinates, so the parent converts it; centreOf starts from
    // the node's own.
    return marker.getParent()->convertToWorldSpace(marker.getTapBox().center());
}

bool openBriefing(Pilot& pilot, int stage) {
    const MapMarker* marker = findMarker(stage);
    const PushWindowLayer* briefing = PushWindowLayer::shared();
    const Node* lobby = LevelScene::shared() ? LevelScene::shared()->getLobbyLayer() : nullptr;
    if (!marker || !briefing || !lobby || !waitUntilSeen(pilot, *lobby) || !bringIntoView(pilot, *marker)) return false;

    // Worked out only now, since the drags have moved the marker.
    pilot.tap(tapPointOf(*marker));
    // The briefing must be visible as soon as the tap returns; only its opening animation is
    // waited for.
    return briefing->isVisible() &&
           pilot.runUntil([briefing] { return briefing->getAnimManager()->runningName().empty(); }, kPatienceSeconds) &&
           waitUntilSeen(pilot, *briefing);
}

bool startBriefedStage(Pilot& pilot) {
    // The lobby layer still exists during a battle but is hidden; if it is visible, the stage did
    // not start.
    return tapButton(pilot, "onStartFight") && waitForCurtain(pilot) &&
           !LevelScene::shared()->getLobbyLayer()->isVisible();
}

bool startStage(Pilot& pilot, int stage) {
    return openBriefing(pilot, stage) && startBriefedStage(pilot);
}

}  // namespace lanehold
