/*
 * Runs a belt of unit cards that slide left to their places and deploy their unit when tapped. The
 * order of cards_ is the order of the places: tickCard moves the cards by it, findCardUnder
 * searches it from the front, and removing a card moves those behind it up one place.
 */
#include "game/hud/TransmitBelt.h"

#include <algorithm>

#include "game/battle/InputCommand.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterConfig.h"
#include "game/hud/SoldierCard.h"

namespace lanehold {
namespace {

constexpr float kFirstPlaceX = 200;
constexpr float kPlaceSpacing = 100;
constexpr float kSlideSpeed = 50;

void deploy(const LevelConfig::EnemyConfig& row) {
    const ConfigManager* configs = ConfigManager::shared();
    const MonsterConfig* unit = configs->getMonsterConfig(row.name);
    const RoadLevelLayer* battle = RoadLevelLayer::shared();
    if (!unit || !battle->getRoad()) return;
    // The row counts levels from 1 and the command gets one less: lv 3 is sent as 2.
    InputCommand::buildExtraMonster(battle->getCurTime(), configs->getMicIdx(unit->typeName), row.lv - 1, 1,
                                    battle->getRoad());
}

}  // namespace

bool TransmitBelt::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

void TransmitBelt::setShow(bool show) {
    setVisible(show);
    if (show) {
        playAnimation("chilunxunhuan");
        return;
    }
    for (SoldierCard* card : cards_) removeChild(card);
    cards_.clear();
}

void TransmitBelt::addCard(SoldierCard* card) {
    cards_.push_back(card);
    addChild(card);
}

void TransmitBelt::tickCard(float dt) {
    int place = 0;
    const SoldierCard* ahead = nullptr;
    for (SoldierCard* card : cards_) {
        card->setVisible(place < kCapacity);
        const float restX = kFirstPlaceX + kPlaceSpacing * static_cast<float>(place++);
        const float x = card->getPositionX();
        // With dt 0.5 a card at 320 behind one at 200 would reach 295, but is held at 300. One
        // already closer, at 280, stays put.
        float nextX = x - kSlideSpeed * dt;
        // Cards dealt close together leave the stump one place apart instead of sliding over each other. A card
        // closes up to the one ahead rather than waiting a whole step, so that it still passes its place.
        if (ahead) nextX = std::min(x, std::max(nextX, ahead->getPositionX() + kPlaceSpacing));
        // Only a card at or right of its place moves: for place 200 and a step of 5, it goes from
        // 203 to 198 and rests there.
        if (card->isVisible() && x >= restX) card->setPositionX(nextX);
        ahead = card;
    }
}

SoldierCard* TransmitBelt::findCardUnder(const Touch& touch) const {
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    // Cards beyond the capacity are hidden and must not answer a tap.
    const auto end = cards_.begin() + std::min(getCardNum(), kCapacity);
    const auto found = std::find_if(cards_.begin(), end, [point](SoldierCard* card) { return card->covers(point); });
    return found == end ? nullptr : *found;
}

bool TransmitBelt::onTouchBegan(const Touch& touch) {
    return isVisible() && findCardUnder(touch);
}

void TransmitBelt::onTouchEnded(const Touch& touch) {
    // Searched afresh, so the card under the lifted finger counts, not the one first touched. It
    // leaves the belt even if deploy made no unit.
    SoldierCard* card = findCardUnder(touch);
    if (!card) return;
    if (card->getEnemy()) deploy(*card->getEnemy());
    std::erase(cards_, card);
    removeChild(card);
}

}  // namespace lanehold
