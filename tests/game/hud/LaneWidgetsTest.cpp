// The small displays that live on the lane itself.

#include <gmock/gmock.h>

#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ProgressTimer.h"
#include "game/core/ResourceManager.h"
#include "game/hud/HaemalStrand.h"
#include "game/hud/HurtNumNode.h"
#include "game/hud/UIBarrack.h"
#include "game/support/LaneTest.h"

namespace lanehold {
namespace {

class LaneWidgets : public LaneTest {};

TEST_F(LaneWidgets, AHealthBarShowsItsLevelAndIgnoresWhatIsNoPercentage) {
    HaemalStrand* strand = HaemalStrand::create();
    strand->setLv(9);
    strand->createProgress(*ResourceManager::shared(), true, 3);
    // The level is set again after createProgress, because a later setLv has to reach the label
    // that createProgress made under tag 2.
    strand->setLv(4);
    EXPECT_EQ(dynamic_cast<Label&>(*strand->getChildByTag(2)).getString(), "4");

    const auto& bar = dynamic_cast<ProgressTimer&>(*strand->getChildByTag(1));
    // The values run on one bar, so a refused value shows the one before it: 101 leaves the 50 the
    // bar started with and -1 leaves the 30, while 0 is still a valid percentage.
    for (const auto& [value, shown] : {std::pair{101, 50}, {30, 30}, {-1, 30}, {0, 0}}) {
        strand->setHaemalValue(value);
        EXPECT_EQ(bar.getPercentage(), shown) << "after " << value;
    }
}

TEST_F(LaneWidgets, ANumberGrowsDriftsFadesAndIsThenRemoved) {
    const Monster* unit = spawn(defineDummy("dummy"), TT_Player, 500);
    unit->getContainer()->addFloatNum({500, 200}, 12, FNT_Experience, false);
    // The reference keeps the number alive once the road has dropped it, so its parent and its
    // last position can still be read at the end.
    const ObjRef<Node> number = road().getChildren().back();
    const Node& label = *number->getChildren().front();
    EXPECT_THAT(floatingNumbers(), testing::ElementsAre("exp+12"));
    EXPECT_EQ(label.getColor(), (Color3{0, 128, 255}));
    EXPECT_EQ(number->getScale(), 0.1f);

    run(0.9f);
    EXPECT_EQ(number->getScale(), 1);
    EXPECT_NEAR(label.getOpacity(), 128, 16);
    run(0.4f);
    EXPECT_EQ(number->getParent(), nullptr);
    EXPECT_TRUE(isNear(number->getPosition(), {396.03f, 405}));
}

TEST_F(LaneWidgets, ABarrackCounterKeepsItsCountsWhileItIsOff) {
    UIBarrack* counter = UIBarrack::create();
    BitmapLabel* label = BitmapLabel::create("", "fonts/num03.fnt");
    ASSERT_TRUE(counter->bindMember({"lblNum", label}));
    counter->setMaxNum(5);
    EXPECT_EQ(label->getString(), "");
    counter->setCurrentNum(3);
    EXPECT_EQ(label->getString(), "3/5");
    counter->setOpen(false);
    // A count set while the counter is off is stored without touching the text, and opening it
    // again writes 4/5 from it.
    counter->setCurrentNum(4);
    EXPECT_EQ(label->getString(), "OFF");
    counter->setOpen(true);
    EXPECT_EQ(label->getString(), "4/5");
}

}  // namespace
}  // namespace lanehold
