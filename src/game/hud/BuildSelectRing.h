#pragma once

#include <string>

#include "game/shell/UIBase.h"

namespace lanehold {

/// The ring of three trap offers that opens on a free build spot.
class BuildSelectRing : public UIBase {
public:
    static BuildSelectRing* create() { return makeAutoreleased<BuildSelectRing>(); }
    /// Null until its layout has been loaded.
    static BuildSelectRing* shared() { return shared_; }

    BuildSelectRing() { shared_ = this; }
    ~BuildSelectRing() override {
        if (shared_ == this) shared_ = nullptr;
    }

    void calTrapData();
    void updateTrapData(int battleResource);

    void setFoundationId(const std::string& spotID);
    void setShowPos(Vec2 worldPoint);
    void setPosInRoad(Vec2 lanePoint);
    void setShow(bool show);

private:
    static inline BuildSelectRing* shared_ = nullptr;
};

}  // namespace lanehold
