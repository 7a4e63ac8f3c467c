#pragma once

#include <array>
#include <vector>

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class FlagShow;
class MapMarker;
class Sprite;

/// The level map inside the lobby. Its children are groups, and their children the markers. It claims the touches that
/// begin on a marker and leaves all others to the lobby's drag.
class BigMapBar : public UIBase, public UISoundEffect {
public:
    static BigMapBar* create() { return makeAutoreleased<BigMapBar>(); }
    bool init() override;
    bool bindMember(const MemberBinding& member) override;

    /// Brings every marker up to date and lets them be tapped, and shows the story's ending once the last flag is won.
    /// Gives the current flag, which is the opened one with the greatest stage number, or null.
    FlagShow* refreshMarkers();
    std::vector<FlagShow*> getFlags() const;

    /// While false, taps on markers are swallowed and do nothing.
    void setCanTouch(bool canTouch) { canTouch_ = canTouch; }
    bool canTouch() const { return canTouch_; }

    /// How wide a stretch of the map can be scrolled into view.
    float getScrollWidth() const;
    /// Slides each region's name along its own stretch of the map, so that it stays whole on the screen while enough of
    /// that stretch is in view, and hides it while too little is.
    void keepRegionNamesInView();
    static constexpr std::size_t kRegionCount = 4;
    /// West to east; null where the layout has none.
    const std::array<Node*, kRegionCount>& getRegionNames() const { return regionNames_; }
    Vec2 getWorldPosition(const MapMarker& marker) const;

    /// A touch on a marker that turns into a drag moves the map instead, as one begun beside the markers does.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    /// Group by group, in child order.
    std::vector<MapMarker*> markersAt(Vec2 worldPoint) const;
    void chooseLevel(const MapMarker& marker);

    Sprite* sprBackground_ = nullptr;
    std::array<Node*, kRegionCount> regionNames_{};
    /// Where the layout puts each name; a name leaves it only as far as the screen's edge makes it.
    std::array<float, kRegionCount> regionNameHomes_{};
    bool regionNameHomesKnown_ = false;
    Sprite* breakSp_ = nullptr;
    /// What the map shows once the story is over: shown while the last flag is won, hidden otherwise. Optional.
    Node* ending_ = nullptr;
    bool canTouch_ = false;
    /// The touch that began on a marker has become the map's drag.
    bool handedToMap_ = false;
};

}  // namespace lanehold
