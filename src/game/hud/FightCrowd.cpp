#include "game/hud/FightCrowd.h"

#include <algorithm>

#include "engine/base/Color.h"
#include "engine/ui/BitmapLabel.h"
#include "game/hud/HaemalStrand.h"
#include "game/hud/HurtNumNode.h"

namespace lanehold {
namespace {

/// Two badges of one level side by side read as one figure while the gap between them is under this share of their
/// height and they share more than twice this share of it in height. Any that overlap do as well.
constexpr float kLevelGapX = 0.5f;
constexpr float kLevelSideBySide = 0.25f;
/// Numbers that only touch still run together ("-45-77").
constexpr float kNumberGap = 0.1f;

Rect widened(const Rect& ink, float shareX, float shareY) {
    const float dx = ink.height * shareX, dy = ink.height * shareY;
    return {ink.x - dx, ink.y - dy, ink.width + 2 * dx, ink.height + 2 * dy};
}

bool isEmpty(const Rect& ink) {
    return ink.width <= 0 || ink.height <= 0;
}

/// Moves an opacity toward its goal at the pace that takes it from one end to the other in `kSettleSeconds`.
std::uint8_t settled(std::uint8_t now, std::uint8_t goal, float dt) {
    const int step = std::max(1, static_cast<int>(kOpaque * dt / FightCrowd::kSettleSeconds));
    if (now < goal) return static_cast<std::uint8_t>(std::min<int>(goal, now + step));
    return static_cast<std::uint8_t>(std::max<int>(goal, now - step));
}

}  // namespace

Rect FightCrowd::inkOf(const Node& label) {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (const Node* glyph : label.getChildren()) {
        const Rect box = glyph->nodeToWorld().apply(Rect::at({}, glyph->getContentSize()));
        left = std::min(left, box.minX());
        bottom = std::min(bottom, box.minY());
        right = std::max(right, box.maxX());
        top = std::max(top, box.maxY());
    }
    if (right < left) return {};
    return {left, bottom, right - left, top - bottom};
}

void FightCrowd::settleLevels(std::span<HaemalStrand* const> backToFront, float dt) {
    shownLevels_.clear();
    for (auto bar = backToFront.rbegin(); bar != backToFront.rend(); ++bar) {
        BitmapLabel* label = (*bar)->getLevelLabel();
        if (!label || label->getString().empty() || !label->isShown()) continue;
        const Rect ink = inkOf(*label);
        if (isEmpty(ink)) continue;
        const bool covered = std::ranges::any_of(shownLevels_, [&](const ShownLevel& front) {
            return *front.level == label->getString() && (front.ink.intersects(ink) || front.beside.intersects(ink));
        });
        label->setOpacity(settled(label->getOpacity(), covered ? 0 : kOpaque, dt));
        if (!covered) shownLevels_.push_back({ink, widened(ink, kLevelGapX, -kLevelSideBySide), &label->getString()});
    }
}

void FightCrowd::settleNumbers(std::span<HurtNumNode* const> oldestFirst, std::span<const Rect> above, float dt) {
    inks_.assign(oldestFirst.size(), Rect{});
    for (std::size_t index = 0; index < oldestFirst.size(); ++index) {
        const BitmapLabel* label = oldestFirst[index]->getLabel();
        if (label && label->getOpacity() > 0 && oldestFirst[index]->isShown()) inks_[index] = inkOf(*label);
    }
    for (std::size_t index = 0; index < oldestFirst.size(); ++index) {
        HurtNumNode* number = oldestFirst[index];
        bool covered = false;
        if (!isEmpty(inks_[index])) {
            const Rect reach = widened(inks_[index], kNumberGap, kNumberGap);
            const auto meets = [&](const Rect& over) { return !isEmpty(over) && over.intersects(reach); };
            covered = std::any_of(inks_.begin() + static_cast<std::ptrdiff_t>(index) + 1, inks_.end(), meets) ||
                      std::ranges::any_of(above, meets);
        }
        number->setOpacity(settled(number->getOpacity(), covered ? kCoveredNumberOpacity : kOpaque, dt));
    }
}

}  // namespace lanehold
