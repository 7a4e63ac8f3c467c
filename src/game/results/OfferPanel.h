#pragma once

#include "engine/base/ObjRef.h"
#include "game/config/PromotionInfoConfig.h"

namespace lanehold {

class BitmapLabel;
class ColorLayer;
class MemberBinding;
class Node;
class SkeletonWrapper;
class Sprite;
class UpgradeLine;

/// The part of the result and pause screens that proposes one level for gems, drawn from the promotion table.
/// Rows count from 1. An offer neither obeys nor starts an upgrade cooldown.
class OfferPanel {
public:
    /// The table's column of weights for one occasion.
    using Weight = int PromotionInfoConfig::info::*;
    enum class Purchase { None, Soldier, Building };

    bool bindMember(const MemberBinding& member);

    /// Shows a row that still has a level to sell, or empty texts when the draw can take none.
    void deal(Weight weight);
    void removeAnimation();
    /// Buys the level on show, or opens the early-unlock popup when it is locked. The caller deals anew after a
    /// purchase.
    Purchase buy() const;

private:
    /// The weights of the rows before this one.
    static int getWeight(int row, Weight weight);
    static bool isMaxLevel(int row);
    static int drawRow(Weight weight);
    void showAnimation(const UpgradeLine& line, Vec2 offset);

    Node* card_ = nullptr;
    BitmapLabel* nameLabel_ = nullptr;
    BitmapLabel* descriptionLabel_ = nullptr;
    BitmapLabel* priceLabel_ = nullptr;
    ColorLayer* animationPlace_ = nullptr;
    Sprite* priceIcon_ = nullptr;
    ObjRef<SkeletonWrapper> animation_;
    /// 0 for no offer.
    int drawnRow_ = 0;
};

}  // namespace lanehold
