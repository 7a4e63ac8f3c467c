#pragma once

#include <array>
#include <string>

#include "engine/base/ObjRef.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class ProgressTimer;
class Sprite;
class Trap;

/// The button that shows a trap's charge. It takes no touches: the battle layer tests them against it.
class InGameTowerIcon : public UIBase {
public:
    static InGameTowerIcon* create() { return makeAutoreleased<InGameTowerIcon>(); }
    bool bindMember(const MemberBinding& member) override;

    void setImagePath(const std::string& path);
    /// Lays a sector of this picture over the icon's own. Once, before `setProgressRate`.
    void initProgress(const std::string& path);
    /// How much of the icon the sector covers.
    void setProgressRate(float percent);
    /// A count of 0 shows nothing.
    void setNum(int count);
    void playAnim(const std::string& name) { playAnimation(name); }
    void hideTriangles();

    /// What a glance at the icon tells of its trap, beside the charge that the sector shows: still charging, charged,
    /// chosen and waiting for the finger on the lane, or at work there (a wall of fire burning, barricades standing).
    enum class Look { Charging, Ready, Chosen, AtWork };
    void showLook(Look look);
    Look getLook() const { return look_; }
    /// The light around the icon that a look casts, which anything may cover; null before the first.
    const Node* getLookGlow() const;

    /// For good: nothing unlocks an icon.
    void setLocked();
    bool isLocked() const { return locked_; }

    /// The trap is not retained.
    void setMyTrap(Trap* trap) { trap_ = trap; }
    Trap* getMyTrap() const { return trap_; }

private:
    void addOverPicture(Node* node);

    ObjRef<Sprite> picture_;
    std::array<ObjRef<Sprite>, 3> triangles_;
    BitmapLabel* countLabel_ = nullptr;
    ProgressTimer* overlay_ = nullptr;
    /// The glow behind the icon that the looks colour; made on the first look that shows it.
    Sprite* lookGlow_ = nullptr;
    Look look_ = Look::Charging;
    Trap* trap_ = nullptr;
    bool locked_ = false;
};

}  // namespace lanehold
