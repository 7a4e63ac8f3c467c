#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/scene/Node.h"

namespace lanehold {

class Sprite;

/// One drop on the lane. After its pop it rises, rests, blinks and fades, unless it is taken first.
class DropOutGoods : public Node {
public:
    enum GoodsType : int { GT_Diamond = 0, GT_BattleResource = 1, GT_Collection = 2, GT_SpecialItem = 3, GT_Item = 4 };

    /// What the drop is worth.
    struct Contents {
        GoodsType type = GT_Item;
        /// A collection item's name, or the id of a special item's row.
        std::string name{};
        /// The label shown when it is collected.
        std::string text{};
        int value = 0;
        bool isReduceCD = false;
        std::string bulletName{};
    };

    static DropOutGoods* create() { return makeAutoreleased<DropOutGoods>(); }

    void setContents(Contents contents) { contents_ = std::move(contents); }
    const std::string& getName() const { return contents_.name; }
    const std::string& getText() const { return contents_.text; }
    int getValue() const { return contents_.value; }
    bool getIsReduceCD() const { return contents_.isReduceCD; }
    const std::string& getBulletName() const { return contents_.bulletName; }
    bool isDiamond() const { return contents_.type == GT_Diamond; }
    bool isBattleResource() const { return contents_.type == GT_BattleResource; }
    bool isCollection() const { return contents_.type == GT_Collection; }
    bool isSpecialItem() const { return contents_.type == GT_SpecialItem; }
    bool isItem() const { return contents_.type == GT_Item; }

    Sprite* getIcon() const { return icon_; }
    void setIcon(Sprite* icon);
    void setIconOpacity(std::uint8_t opacity);
    /// Where a finger takes the drop, in its parent's space.
    Rect getTouchBox() const;

    /// Bounces the drop `sideways` pixels to the right; its life begins when the bounce ends.
    void pop(float sideways);
    void tick(float dt);
    /// The opacity `t` seconds into the blinking.
    static std::uint8_t calOpacity(float t);

    bool getCanTouch() const { return canTouch_; }
    /// Whether the drop has decided to collect itself.
    bool bAutoCollect() const { return !canTouch_; }
    /// Whether the drop has faded out.
    bool getSignToDel() const { return signToDel_; }

private:
    /// How far the drop has risen this many seconds into its life.
    float risenBy(float seconds) const;

    Contents contents_;
    Sprite* icon_ = nullptr;
    bool signToDel_ = false;
    bool canTouch_ = true;
    bool moving_ = false;
    float upTime_ = 1;
    float upSpeed_ = 1;
    float elapsed_ = 0;
};

}  // namespace lanehold
