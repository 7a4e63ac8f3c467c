/*
 * Picks one row of the promotion table by weight, shows it on a card and sells the level behind it
 * for gems. deal() draws a row and fills the nodes that bindMember() supplied; buy() acts on the
 * row that deal() left in drawnRow_. Both look the offer up by its row number, so that number is
 * the link between what is shown and what is sold.
 */
#include "game/results/OfferPanel.h"

#include <algorithm>
#include <optional>

#include "engine/layout/LayoutBinding.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/core/FakeRandom.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Translation.h"
#include "game/profile/PlayerInfo.h"
#include "game/results/BattleSummary.h"
#include "game/shell/BoundNodes.h"
#include "game/shell/UIBase.h"
#include "game/upgrades/UpgradeDisplay.h"
#include "game/upgrades/UpgradeLine.h"

namespace lanehold {
namespace {

using Offer = PromotionInfoConfig::info;

constexpr const char* kGemPicture = "texture/Lobby.pkg/IconJems.png";
constexpr const char* kPlace = "promotion";
constexpr const char* kSoldierType = "1";
constexpr const char* kBuildingType = "2";
constexpr int kAnimationZOrder = 100;

int rowCount() {
    const PromotionInfoConfig* table = ConfigManager::shared()->getPromotionInfoConfig();
    return table ? static_cast<int>(table->offers.size()) : 0;
}

const Offer* findOffer(int row) {
    // The range check comes first, so row 0 or a missing or empty table gives null and never
    // reaches at().
    return row >= 1 && row <= rowCount() ? &ConfigManager::shared()->getPromotionInfoConfig()->offers.at(row) : nullptr;
}

/// Nothing for an offer that cannot be priced.
std::optional<UpgradeLine> findGoods(const Offer* offer) {
    if (offer && offer->type == kSoldierType) return UpgradeLine::ofSoldier(offer->goodsId);
    if (offer && offer->type == kBuildingType) return UpgradeLine::ofTrap(offer->goodsId);
    return std::nullopt;
}

void openEarlyUnlock(const Offer& offer) {
    const bool isSoldier = offer.type == kSoldierType;
    LevelScene* scene = LevelScene::shared();
    scene->reloadLockPayLayer();
    scene->setLockPayIndex(isSoldier ? ConfigManager::shared()->getMicIdx(offer.goodsId)
                                     : UpgradeLine::rowOfTrap(offer.goodsId));
    scene->setLockPayType(isSoldier ? Tab_Soldiers : Tab_Buildings);
    scene->setLockPayShow(true, kPlace);
}

}  // namespace

bool OfferPanel::bindMember(const MemberBinding& member) {
    return member.to("offerCard", card_) || member.to("m_pNameLabel", nameLabel_) ||
           member.to("m_pDesLabel", descriptionLabel_) || member.to("m_pPriceLabel", priceLabel_) ||
           member.to("m_pAniNode", animationPlace_) || member.to("diaSp", priceIcon_);
}

int OfferPanel::getWeight(int row, Weight weight) {
    int sum = 0;
    // Negative weights count as 0, so the sums never fall as the row grows; drawRow() relies on
    // that. Passing rowCount() + 1 gives the total.
    for (int before = 1; before < row && before <= rowCount(); ++before) sum += std::max(findOffer(before)->*weight, 0);
    return sum;
}

bool OfferPanel::isMaxLevel(int row) {
    const std::optional<UpgradeLine> line = findGoods(findOffer(row));
    return line && line->isAtHighestLevel();
}

int OfferPanel::drawRow(Weight weight) {
    const int last = rowCount();
    const int total = getWeight(last + 1, weight);

    bool anyOnSale = false;
    for (int row = 1; row <= last; ++row) {
        // With no positive weight all sums are 0 and the walk below stays at the last row for a
        // lot of 1 or more, so that row is the one candidate.
        const bool canBeTaken = total > 0 ? findOffer(row)->*weight > 0 : row == last;
        anyOnSale = anyOnSale || (canBeTaken && !isMaxLevel(row));
    }
    if (!anyOnSale) return 0;

    // The scan above found a row that a lot can hit and that still has a level to sell, so drawing
    // again can succeed; without that check the loop might never end.
    while (true) {
        const int lot = FakeRandom::randInt(1, total);
        // Walks back to the row whose weight covers the lot. With weights 30, 0 and 70 the sums
        // before rows 1 to 3 are 0, 30 and 30: lot 30 walks back to row 1, lot 31 stays at row 3,
        // and row 2 is never hit.
        int row = last;
        while (getWeight(row, weight) >= lot) --row;
        if (!isMaxLevel(row)) return row;
    }
}

void OfferPanel::deal(Weight weight) {
    // The next offer comes up where the finger has just bought one.
    if (card_) UIBase::holdWhileAppearing(*card_);
    removeAnimation();
    // Stored before the test below, so after a draw without a result buy() finds no offer either.
    drawnRow_ = drawRow(weight);
    const Offer* offer = findOffer(drawnRow_);
    if (!offer) {
        for (BitmapLabel* label : {nameLabel_, descriptionLabel_, priceLabel_}) showText(label, "");
        return;
    }
    showText(nameLabel_, localText(offer->goodsName));
    showText(descriptionLabel_, localText(offer->description));
    ResourceManager::shared()->updateSpriteTextureByImagePath(priceIcon_, kGemPicture);
    if (const std::optional<UpgradeLine> line = findGoods(offer)) {
        showText(priceLabel_, std::to_string(line->current().price));
        showAnimation(*line, offer->offPos);
    }
}

void OfferPanel::showAnimation(const UpgradeLine& line, Vec2 offset) {
    const UpgradeLevel* level = line.unlockTarget();
    if (!level || !animationPlace_) return;
    animation_ = createUpgradeFigure(level->figure, FigureEntry::Growing);
    if (!animation_) return;
    // The figure becomes a sibling of animationPlace_, so both positions are in the same parent's
    // coordinates and the offset can simply be added.
    animation_->setPosition(animationPlace_->getPosition() + offset);
    animationPlace_->getParent()->addChild(animation_, kAnimationZOrder);
}

void OfferPanel::removeAnimation() {
    if (!animation_) return;
    animation_->stopAnimation();
    animation_->removeFromParent();
    animation_ = nullptr;
}

OfferPanel::Purchase OfferPanel::buy() const {
    const Offer* offer = findOffer(drawnRow_);
    const std::optional<UpgradeLine> line = findGoods(offer);
    if (!line) return Purchase::None;
    // A locked line leads to the popup before any price is looked at, and None tells the caller to
    // leave the same offer on show.
    if (line->isLocked()) {
        openEarlyUnlock(*offer);
        return Purchase::None;
    }

    LevelScene* scene = LevelScene::shared();
    const int price = line->current().price;
    if (line->isAtHighestLevel() || scene->getDiamond() <= price) return Purchase::None;

    scene->addDiamond(-price, false);
    line->reportPurchase(kPlace);
    line->raise();
    // Saved after both the gems and the level have changed, so this save cannot hold one without
    // the other.
    PlayerInfo::shared()->saveData();
    return line->kind() == UpgradeLine::Kind::Soldier ? Purchase::Soldier : Purchase::Building;
}

}  // namespace lanehold
