#pragma once

#include <array>

#include "engine/base/ObjRef.h"
#include "game/upgrades/UpgradeLine.h"

namespace lanehold {

class BitmapLabel;
class MemberBinding;
class MenuItem;
class Node;
class ProgressTimer;
class SkeletonWrapper;
class Sprite;

/// The level-up screen's detail panel: the layout's members that describe one upgrade line. It only shows, and skips
/// whatever the layout lacks.
class LevelUpPanel {
public:
    bool bindMember(const MemberBinding& member);
    /// Holds everything that moves, the screen's list included.
    Node* frame() const;
    void clearAttributes();

    /// Sets up what the two tabs have differently. It comes before `show`.
    void prepareFor(int tab);
    void show(const UpgradeLine& line);
    void removeAvatar();
    /// Does nothing before the first soldier was shown.
    void setExperienceBarVisible(bool visible);
    /// The time left of the running cooldown; 0 when it is over.
    void showTimeLeft(long seconds);

private:
    /// One line of the panel: an attribute's name and value.
    struct AttributeRow {
        /// An attribute without a name clears the row.
        void show(const UpgradeLevel::Attribute& attribute);
        void clear() { show({}); }

        ObjRef<BitmapLabel> name;
        ObjRef<BitmapLabel> value;
    };
    using AttributeRows = std::array<AttributeRow, std::tuple_size_v<UpgradeLevel::Attributes>>;

    void showAvatar(const UpgradeLine& line);
    void showCurrentAttributes(const UpgradeLine& line);
    void showNextAttributes(const UpgradeLine& line);
    void showOffer(const UpgradeLine& line);
    void showExperience(const UpgradeLine& line);

    ObjRef<Node> frame_;
    ObjRef<Node> avatarAnchor_;
    ObjRef<BitmapLabel> name_;
    ObjRef<BitmapLabel> level_;
    ObjRef<BitmapLabel> tipsLevel_;
    ObjRef<BitmapLabel> tipsText_;
    AttributeRows currentRows_;
    AttributeRows nextRows_;
    std::array<ObjRef<Sprite>, 3> experienceBacks_;

    ObjRef<BitmapLabel> price_;
    ObjRef<BitmapLabel> timeLeft_;
    ObjRef<BitmapLabel> nextCooldown_;
    ObjRef<MenuItem> levelUpButton_;
    ObjRef<MenuItem> unlockButton_;
    ObjRef<Sprite> notOwnedMark_;
    ObjRef<Sprite> lockedMark_;
    ObjRef<Sprite> highestMark_;

    ObjRef<SkeletonWrapper> avatar_;
    ObjRef<ProgressTimer> experienceBar_;
};

}  // namespace lanehold
