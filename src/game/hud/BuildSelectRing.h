#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ObjRef.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class Sprite;

/// The ring that opens on a free build spot and offers entries 1 to 3 of the trap list: up, left and right.
/// A first tap chooses an offer. A second tap on it closes the ring, and the end of that builds and pays.
class BuildSelectRing : public UIBase, public UISoundEffect {
public:
    /// What a slot of the ring offers: the level that would be built, its price and whether it can be paid.
    struct trapPriceData {
        int price = 0;
        /// The level that would be built; 0 when the slot offers nothing.
        int level = 0;
        bool affordable = false;
    };

    static BuildSelectRing* create() { return makeAutoreleased<BuildSelectRing>(); }
    /// Null until its layout has been loaded.
    static BuildSelectRing* shared() { return shared_; }

    BuildSelectRing() { shared_ = this; }
    ~BuildSelectRing() override {
        if (shared_ == this) shared_ = nullptr;
    }
    bool init() override;
    void postLoaded() override;

    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;

    /// Works out this battle's offers from the profile.
    void calTrapData();
    /// Holds their prices against the resource.
    void updateTrapData(int battleResource);

    /// How far the ring, where it stands, would have to slide for every offer to show whole in the window.
    Vec2 shiftIntoView() const;
    /// Slides the ring, standing on its spot, just so far that every offer shows whole in the window: a spot near the
    /// window's edge would leave an offer beyond it.
    void keepOffersInView();

    void setFoundationId(const std::string& spotID) { spotID_ = spotID; }
    void setShowPos(Vec2 worldPoint) { showPos_ = worldPoint; }
    void setPosInRoad(Vec2 lanePoint) { posInRoad_ = lanePoint; }
    /// Closing this way builds what is chosen; `setVisible(false)` builds nothing.
    void setShow(bool show);
    void setCheckIconShow();
    void checkBuildTrap() { playAnimation("close"); }
    /// Builds the chosen trap, if the resource still covers its price.
    void beginBuildTrap();

private:
    enum Place : int { kUp, kLeft, kRight, kPlaceCount };

    /// One slot of the ring: its pictures and labels, and what it offers.
    struct Slot {
        Sprite* checkIcon = nullptr;
        Sprite* trapIcon = nullptr;
        Sprite* lockIcon = nullptr;
        Sprite* background = nullptr;
        BitmapLabel* levelLabel = nullptr;
        BitmapLabel* costLabel = nullptr;
        trapPriceData offer;
    };

    void makeOffer(int place);
    void onTrapUp(Place place, const char* handlerName);

    void onUpTrapUp() { onTrapUp(kUp, "onUpTrapUp"); }
    void onLeftTrapUp() { onTrapUp(kLeft, "onLeftTrapUp"); }
    void onRightTrapUp() { onTrapUp(kRight, "onRightTrapUp"); }
    void onShowAnim();
    void onCloseAnim();

    static inline BuildSelectRing* shared_ = nullptr;

    /// What the open ring covers, in its own space.
    Rect reach_;
    ObjRef<Sprite> background_;
    std::array<Slot, kPlaceCount> slots_;
    std::optional<int> selected_;
    std::string spotID_;
    Vec2 showPos_;
    Vec2 posInRoad_;
};

}  // namespace lanehold
