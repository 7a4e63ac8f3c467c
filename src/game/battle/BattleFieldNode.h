#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace lanehold {

class RoadNode;
struct FoundationItem;

/// The lane's picture and its build spots: marks the free ones and puts up the buildings a level starts with.
class BattleFieldNode : public Node {
public:
    static BattleFieldNode* create() { return makeAutoreleased<BattleFieldNode>(); }

    void loadUINode(const std::string& layoutFile, Vec2 position);

    /// Places the level's spots, then the skill buildings. Without a layout it places nothing.
    void startLevel(RoadNode* road);
    /// Puts up those of the player's skill buildings that do not stand yet. Their spots cannot be touched.
    void placeSkillBuildings();
    /// Builds what the row names. False when the spot stays as it was.
    bool initFoundation(Vec2 position, const FoundationItem& spot);

    /// Both points are in world space. A spot is hit whether or not something stands on it.
    bool isTouchFoundation(Vec2 worldPoint, Vec2& outPosition, std::string& outID) const;
    void hideFoundation(const std::string& spotID);

private:
    /// A foundation on the field, and the marker that shows it.
    struct Spot {
        Vec2 position;
        int markerTag = 0;
    };

    void placeSpot(const FoundationItem& spot, int markerTag);

    Node* layout_ = nullptr;
    std::map<std::string, Spot> spots_;
    RoadNode* road_ = nullptr;
};

}  // namespace lanehold
