// The figures over a fight, in the shipped fonts: whether they can still be read where many are in the air at once.

#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/RoadNode.h"
#include "game/combat/DropOutGoodsLayer.h"
#include "game/hud/FightCrowd.h"
#include "game/hud/HaemalStrand.h"
#include "game/hud/HurtNumNode.h"
#include "game/monsters/Monster.h"
#include "game/support/LaneTest.h"
#include "platform/Process.h"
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
    static Rect inkOf(const Node& label) { return label.getOpacity() == 0 ? Rect{} : FightCrowd::inkOf(label); }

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

/// A real lane in the shipped fonts, on which units and hits stand where a test puts them.
class CrowdedFight : public LaneTest {
protected:
    CrowdedFight() : post(defineDummy("post")) {
        useBakedResources();
        // The lane's own stand-in fonts have no glyphs; these figures are measured in the shipped ones.
        for (const std::string font : {"fonts/num03.fnt", "fonts/floatNum.fnt"}) {
            writeFile(font, files::read(executableFolder() + "/Resources/" + font).value_or(""));
        }
    }

    Monster* standAt(float x, int level) {
        Monster* unit = spawn(post, TT_Enemy, x);
        unit->getHaemalStrand()->setLv(level);
        return unit;
    }

    static const Node& levelOf(const Monster* unit) { return *unit->getHaemalStrand()->getLevelLabel(); }

    std::vector<HurtNumNode*> numbers() {
        std::vector<HurtNumNode*> shown;
        for (Node* child : road().getChildren()) {
            if (auto* number = dynamic_cast<HurtNumNode*>(child)) shown.push_back(number);
        }
        return shown;
    }

    /// How strongly a number's glyphs are drawn, its fade and its crowd together, 0 to 255.
    static int inkStrength(const HurtNumNode* number) {
        return number->getOpacity() * number->getLabel()->getOpacity() / 255;
    }

    const MonsterConfig& post;
};

TEST_F(CrowdedFight, OfOneLevelStandingOnOneAnotherOnlyTheFrontBadgeSaysIt) {
    // Joining the lane later, on the same row, draws a unit in front. A level's digit is about 11 points wide and
    // 15 high.
    Monster* back = standAt(500, 2);
    Monster* other = standAt(503, 3);
    Monster* front = standAt(506, 2);
    Monster* left = standAt(900, 2);
    Monster* right = standAt(915, 2);
    Monster* low = standAt(1300, 2);
    Monster* high = spawn(post, TT_Enemy, 1300, 0.24f);
    high->getHaemalStrand()->setLv(2);
    ASSERT_TRUE(FightCrowd::inkOf(levelOf(back)).intersects(FightCrowd::inkOf(levelOf(front)))) << "the fixture";
    ASSERT_FALSE(FightCrowd::inkOf(levelOf(left)).intersects(FightCrowd::inkOf(levelOf(right)))) << "the fixture";
    ASSERT_FALSE(FightCrowd::inkOf(levelOf(low)).intersects(FightCrowd::inkOf(levelOf(high)))) << "the fixture";

    run(0.3f);
    const std::pair<const Monster*, int> shown[] = {{back, 0},    {front, 255}, {other, 255}, {left, 0},
                                                    {right, 255}, {low, 255},   {high, 255}};
    for (const auto& [unit, opacity] : shown)
        EXPECT_EQ(levelOf(unit).getOpacity(), opacity) << unit->getPositionX() << " at " << unit->getWalkHeight();

    front->placeOnRow(700);
    run(0.3f);
    EXPECT_EQ(levelOf(back).getOpacity(), 255) << "alone again";
}

TEST_F(CrowdedFight, ANumberThatALaterOneStandsOnDimsAndTheLaterOneReads) {
    Monster* target = standAt(500, 1);
    target->getContainer()->addFloatNum(target->getFloatNumPos(), 41, FNT_Damage, true);
    run(0.05f);
    target->getContainer()->addFloatNum(target->getFloatNumPos(), 42, FNT_Damage, true);
    Monster* elsewhere = standAt(1200, 1);
    elsewhere->getContainer()->addFloatNum(elsewhere->getFloatNumPos(), 43, FNT_Damage, true);
    const std::vector<HurtNumNode*> shown = numbers();
    ASSERT_EQ(shown.size(), 3u);

    int overlapping = 0;
    float overlapSince = -1;
    for (float seconds = 0; seconds < 0.9f; seconds += HeadlessPlatform::kFrameTime) {
        step();
        const Rect earlier = FightCrowd::inkOf(*shown[0]->getLabel()), later = FightCrowd::inkOf(*shown[1]->getLabel());
        if (!earlier.intersects(later)) {
            overlapSince = -1;
            continue;
        }
        if (overlapSince < 0) overlapSince = seconds;
        // Given the time to dim, and a frame, as the crowd is weighed before the numbers move on.
        if (seconds - overlapSince < FightCrowd::kSettleSeconds + HeadlessPlatform::kFrameTime) continue;
        ++overlapping;
        ASSERT_LE(inkStrength(shown[0]), FightCrowd::kCoveredNumberOpacity) << seconds << " s";
        ASSERT_EQ(inkStrength(shown[1]), shown[1]->getLabel()->getOpacity()) << seconds << " s";
    }
    EXPECT_GT(overlapping, 10) << "the fixture";
    EXPECT_EQ(shown[2]->getOpacity(), 255) << "a number on its own";
}

TEST_F(CrowdedFight, ANumberUnderAPickUpsFigureDimsSoThatTheFigureReadsAlone) {
    DropOutGoodsLayer* drops = add(DropOutGoodsLayer::create());
    Monster* target = standAt(500, 1);
    target->getContainer()->addFloatNum(target->getFloatNumPos(), 78, FNT_Damage, true);
    HurtNumNode* number = numbers().front();
    run(0.6f);
    const Rect ink = FightCrowd::inkOf(*number->getLabel());
    drops->addDescri("+5", {ink.x + ink.width / 2, ink.y + ink.height / 2}, false);
    run(0.2f);

    ASSERT_TRUE(FightCrowd::inkOf(*drops->getChildren().back()).intersects(FightCrowd::inkOf(*number->getLabel())))
        << "the fixture";
    EXPECT_EQ(number->getOpacity(), FightCrowd::kCoveredNumberOpacity);
}

}  // namespace
}  // namespace lanehold
