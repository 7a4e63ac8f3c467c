// The figures over a fight, in the shipped fonts: whether they can still be read where many are in the air at once.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/BitmapLabel.h"
#include "game/combat/DropOutGoodsLayer.h"
#include "game/hud/HurtNumNode.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

constexpr Color3 kDamageRed{255, 0, 0};
constexpr Vec2 kSpot{400, 300};
/// Longer than a number's whole show.
constexpr float kShowSeconds = 1.5f;

class FightFigures : public EngineTest {
protected:
    FightFigures() { useBakedResources(); }

    HurtNumNode* showDamage(const std::string& text) {
        HurtNumNode* number = add(HurtNumNode::create());
        number->setLabelString(text, kDamageRed);
        number->setPosition(kSpot);
        number->runShowAction(true);
        return number;
    }

    /// What the glyphs of a label cover on the screen, their rims included; empty while it is faded out.
    static Rect inkOf(const Node& label) {
        if (label.getOpacity() == 0 || label.getChildren().empty()) return {};
        float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
        for (const Node* glyph : label.getChildren()) {
            const Rect box = glyph->nodeToWorld().apply(Rect::at({}, glyph->getContentSize()));
            left = std::min(left, box.minX());
            bottom = std::min(bottom, box.minY());
            right = std::max(right, box.maxX());
            top = std::max(top, box.maxY());
        }
        return {left, bottom, right - left, top - bottom};
    }

    static const Node& labelOf(const HurtNumNode& number) { return *number.getChildren().front(); }
};

TEST_F(FightFigures, HitsOnOneUnitAQuarterSecondApartShowApart) {
    for (const float apart : {0.25f, 0.4f, 0.7f, 1.1f}) {
        HurtNumNode* first = showDamage("-2375");
        run(apart);
        HurtNumNode* second = showDamage("-265");
        for (float seconds = apart; seconds < apart + kShowSeconds; seconds += HeadlessPlatform::kFrameTime) {
            const Rect earlier = inkOf(labelOf(*first)), later = inkOf(labelOf(*second));
            if (earlier.width > 0 && later.width > 0) {
                ASSERT_FALSE(earlier.intersects(later)) << apart << " s apart, at " << seconds << " s";
            }
            step();
        }
        EXPECT_TRUE(first->getWaitToDeleted() && second->getWaitToDeleted()) << apart;
        scene().removeChild(first);
        scene().removeChild(second);
    }
}

TEST_F(FightFigures, APickUpsFigureStandsTallerThanAnyDamageNumber) {
    HurtNumNode* number = showDamage("-78");
    run(0.6f);
    ASSERT_EQ(number->getScale(), 1) << "at its largest";
    const float damageHeight = inkOf(labelOf(*number)).height;

    DropOutGoodsLayer* drops = add(DropOutGoodsLayer::create());
    drops->addDescri("+5", kSpot, false);
    run(0.7f);
    ASSERT_EQ(drops->getChildren().size(), 1u) << "the label, resting";
    const float pickUpHeight = inkOf(*drops->getChildren().front()).height;

    EXPECT_GT(damageHeight, 0);
    EXPECT_GT(pickUpHeight, damageHeight * 1.25f) << "damage " << damageHeight << ", pick-up " << pickUpHeight;
}

}  // namespace
}  // namespace lanehold
