/*
 * Holds references to floating numbers and drops, and on each tick takes the finished ones off the
 * lane and out of its lists. A drop leaves in one of three ways: it collects itself, it is
 * touched, or it is marked for deletion. The first two go through one shared collecting step,
 * which turns it into a special item or passes it to the goods layer.
 */
#include "game/combat/AutoRemoveManager.h"

#include <algorithm>

#include "game/battle/RoadNode.h"
#include "game/combat/DropOutGoods.h"
#include "game/combat/DropOutGoodsLayer.h"
#include "game/combat/SpecialItemController.h"
#include "game/hud/HurtNumNode.h"

namespace lanehold {
namespace {

/// The caller holds the drop.
void collect(DropOutGoods* goods, RoadNode* road, float now) {
    const Vec2 position = goods->getPosition();
    goods->removeFromParent();
    if (goods->isSpecialItem()) {
        SpecialItemController::createItem(position, goods->getBulletName(), goods->getIsReduceCD(), now,
                                          goods->getValue());
    } else if (DropOutGoodsLayer* layer = DropOutGoodsLayer::shared()) {
        // The goods layer takes world coordinates, while a special item is created at the lane
        // position as it is.
        layer->addItem(goods, road->convertToWorldSpace(position));
    }
}

}  // namespace

AutoRemoveManager* AutoRemoveManager::shared() {
    static AutoRemoveManager manager;
    return &manager;
}

void AutoRemoveManager::addFloatNumNode(HurtNumNode* number) {
    numbers_.emplace_back(number);
}

void AutoRemoveManager::addDropOutGoodsNode(DropOutGoods* goods) {
    drops_.emplace_back(goods);
}

void AutoRemoveManager::clearAll() {
    numbers_.clear();
    drops_.clear();
}

void AutoRemoveManager::tick(float now, float dt, RoadNode* road) {
    if (!road) return;

    for (HurtNumNode* number : numbers_)
        if (number->getWaitToDeleted()) number->removeFromParent();
    // The nodes leave their parents first, because after this erase the list no longer holds them.
    std::erase_if(numbers_, [](const HurtNumNode* number) { return number->getWaitToDeleted(); });

    for (DropOutGoods* goods : drops_) {
        goods->tick(dt);
        if (goods->bAutoCollect()) {
            collect(goods, road, now);
        } else if (goods->getSignToDel()) {
            goods->removeFromParent();
        }
    }
    // The test matches both branches of the loop above. A drop that is marked for deletion and
    // also collects itself is collected, once.
    std::erase_if(drops_, [](const DropOutGoods* goods) { return goods->bAutoCollect() || goods->getSignToDel(); });
}

bool AutoRemoveManager::isTouchDropOutGoods(Vec2 point, RoadNode* road, float now) {
    const auto touched = std::find_if(drops_.begin(), drops_.end(), [&](const DropOutGoods* goods) {
        return goods->getCanTouch() && goods->getTouchBox().contains(point);
    });
    if (touched == drops_.end()) return false;

    // This reference keeps the drop alive while it is out of the list and being collected.
    const ObjRef<DropOutGoods> goods = *touched;
    drops_.erase(touched);
    collect(goods, road, now);
    return true;
}

}  // namespace lanehold
