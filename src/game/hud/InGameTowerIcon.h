#pragma once

#include <string>

#include "game/shell/UIBase.h"

namespace lanehold {

class Trap;

/// The button that shows a trap's charge. It takes no touches: the battle layer tests them against it.
class InGameTowerIcon : public UIBase {
public:
    static InGameTowerIcon* create() { return makeAutoreleased<InGameTowerIcon>(); }

    void setImagePath(const std::string& path);
    void initProgress(const std::string& path);
    void setProgressRate(float percent);
    void playAnim(const std::string& name);
    /// Hides "trangleL", "trangleR" and "trangleD".
    void hideTriangles();

    void setLocked();
    bool isLocked() const;

    void setMyTrap(Trap* trap);
    Trap* getMyTrap() const;
};

}  // namespace lanehold
