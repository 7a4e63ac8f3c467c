#include <gmock/gmock.h>

#include <cstdio>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/ScrollView.h"
#include "game/combat/DropOutGoodsLayer.h"
#include "game/hud/HurtNumNode.h"
#include "pilot/LayoutCheck.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

/// A 960 x 640 window with pictures and texts placed by hand, and the check's report on it.
class LayoutCheckTest : public EngineTest {
protected:
    static constexpr Color4 kOpaqueRed{255, 0, 0, 255};

    LayoutCheckTest() {
        useBakedResources();
        writePicture("box.png", 100, 100, kOpaqueRed);
        // Red on its left 70 columns, clear to the right of them.
        std::vector<Color4> pixels(100 * 100, Color4{0, 0, 0, 0});
        for (std::size_t pixel = 0; pixel < pixels.size(); ++pixel) {
            if (pixel % 100 < 70) pixels[pixel] = kOpaqueRed;
        }
        writePicture("margin.png", 100, 100, pixels);
    }

    Sprite* box(Vec2 at, Node* parent = nullptr, const char* picture = "box.png") {
        Sprite* sprite = Sprite::createWithFile(picture);
        sprite->setPosition(at);
        (parent ? parent : &scene())->addChild(sprite);
        return sprite;
    }

    BitmapLabel* text(std::string_view words, Vec2 at, Node* parent, BitmapLabel::Style style = {}) {
        BitmapLabel* label = BitmapLabel::create({}, "fonts/text.fnt");
        label->setStyle(style);
        label->setString(words);
        label->setPosition(at);
        parent->addChild(label);
        return label;
    }

    NineSlice* panel(Vec2 at, Size size, Node* parent = nullptr) {
        NineSlice* slices = NineSlice::create(SpriteFrame::createWithFile("box.png"));
        slices->setContentSize(size);
        slices->setPosition(at);
        (parent ? parent : &scene())->addChild(slices);
        return slices;
    }

    /// A screen of its own, as the scene holds each.
    Node* screen(int zOrder) {
        Node* node = Node::create();
        scene().addChild(node, zOrder);
        return node;
    }

    /// The report's lines, the count last.
    std::vector<std::string> check() {
        return printedLines([this](std::FILE* out) {
            LayoutCheck check(out, "960x640");
            check.inspect("test", scene());
            std::fprintf(out, "problems=%d\n", check.problems());
        });
    }
};

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(LayoutCheckTest, FindsTextWiderThanItsBox) {
    NineSlice* narrow = panel({480, 320}, {160, 60});
    text("A caption far too long for its panel", {80, 30}, narrow);
    NineSlice* roomy = panel({480, 120}, {600, 60});
    text("Fits well", {300, 30}, roomy);
    // Above its panel, not in it: a caption may hang out of a panel whose box does not hold its middle.
    text("Above the panel", {300, 90}, roomy);
    // Shrunk to its width: it fits.
    text("A caption far too long for its width", {300, 500}, &scene(), {.fitWidth = 200});
    // Set without breaking it at its width: it does not.
    BitmapLabel* unbroken = text({}, {300, 400}, &scene(), {.wrapWidth = 200});
    unbroken->setUnwrappedString("A caption far too long for its width");

    EXPECT_THAT(check(), ElementsAre(HasSubstr("960x640 test NineSlice:0/BitmapLabel:0: text \"A caption far too long f"
                                               "...\" overflows its NineSlice by "),
                                     HasSubstr("960x640 test BitmapLabel:3: text \"A caption far too long f...\" is "),
                                     "problems=2"));
}

TEST_F(LayoutCheckTest, FindsWhatTheWindowOrAClipCutsWhereNothingScrolls) {
    box({940, 300});   // partly beyond the right edge
    box({480, -200});  // wholly below the window: waiting to slide in
    box({480, 620})->setVisible(false);
    box({20, 620})->setOpacity(0);
    Sprite* backdrop = box({480, 320});  // wider than the window on both sides
    backdrop->setScale(12);
    box({480, 46});  // a bar that runs a few points past the bottom, so that no sliver shows below it
    box({920, 500}, nullptr, "margin.png");  // only its clear margin lies beyond the right edge
    // A button's picture must show whole, however little of it the edge takes.
    MenuItem* button = MenuItem::create(Sprite::createWithFile("box.png"));
    button->setPosition(300, 46);
    scene().addChild(button);

    // A list that scrolls across: it cuts its cells at its ends while it can still scroll there, and never across.
    ScrollView* list = ScrollView::create({300, 100}, ScrollDirection::Horizontal);
    list->setPosition(100, 400);
    list->setScrolledSize({1000, 100});
    scene().addChild(list);
    box({30, 50}, list->getContainer());   // cut at the left, where the list has no more to show
    box({290, 50}, list->getContainer());  // cut at the right, which scrolls into view
    box({150, 90}, list->getContainer());  // cut at the top
    // A flat fill loses nothing to an edge.
    ColorLayer* shade = ColorLayer::create({0, 0, 0, 128}, {960, 100});
    shade->setPosition(0, -20);
    scene().addChild(shade);

    const std::vector<std::string> lines = check();
    EXPECT_THAT(lines, ElementsAre("960x640 test Sprite:0: picture cut by the window by 30 at the right",
                                   HasSubstr("MenuItem:7/Sprite:0: picture cut by the window by 4 at the bottom"),
                                   HasSubstr("ScrollView:8/Node:0/Sprite:0: picture cut by a clip by 20 at the left"),
                                   HasSubstr("ScrollView:8/Node:0/Sprite:2: picture cut by a clip by 40 at the top"),
                                   "problems=4"));
}

TEST_F(LayoutCheckTest, LetsFiguresThatPopUpWhereSomethingHappenedPassTheEdge) {
    // What a pick-up gained shows where the goods lay, and a damage number where the blow landed, even at the edge.
    DropOutGoodsLayer* gains = DropOutGoodsLayer::create();
    scene().addChild(gains);
    gains->addDescri("+30", {955, 300}, false);
    HurtNumNode* damage = HurtNumNode::create();
    damage->setLabelString("45", {255, 255, 255});
    damage->setPosition(480, 636);
    scene().addChild(damage);
    // The same text anywhere else is cut.
    text("+30", {955, 300}, &scene());

    EXPECT_THAT(check(),
                ElementsAre(HasSubstr("960x640 test BitmapLabel:2: text \"+30\" cut by the window by "), "problems=1"));
}

TEST_F(LayoutCheckTest, FindsAPartThatAScreenDrawnLaterCoversInPart) {
    Node* lobby = screen(0);
    Node* window = screen(1);
    // Added last, drawn first.
    Node* backdrop = screen(-1);
    box({100, 100}, lobby);  // a quarter of it under the window's first panel
    box({700, 500}, lobby);  // wholly under the second: out of the way
    box({300, 300}, lobby);  // two of one screen may overlap: that is how its layout arranges them
    box({340, 300}, lobby);
    text("Creatures", {480, 60}, lobby)->setScale(2);  // its top under a bar
    panel({175, 100}, {100, 100}, window);
    panel({700, 500}, {200, 200}, window);
    panel({480, 40}, {200, 60}, window);
    window->addChild(ColorLayer::create({0, 0, 0, 128}, {960, 640}));  // a shade only dims
    box({700, 600}, backdrop)->setScale(0.4f);                         // half under the second panel

    EXPECT_THAT(
        check(),
        ElementsAre(HasSubstr("960x640 test Node:0/Sprite:0: picture partly under Node:1/NineSlice:0, 25 x 100"),
                    HasSubstr("960x640 test Node:0/BitmapLabel:4: text \"Creatures\" partly under Node:1/NineSlice:2"),
                    HasSubstr("960x640 test Node:2/Sprite:0: picture partly under Node:1/NineSlice:1, 40 x "),
                    "problems=3"));
}

TEST_F(LayoutCheckTest, LetsAWindowLieOverAnotherAndAFillHideAScreenWhole) {
    Node* lower = screen(0);
    Node* upper = screen(1);
    // A board as large as half the window is a ground: a window over it covers what lies on it as a whole.
    NineSlice* board = panel({480, 320}, {600, 400}, lower);
    box({70, 130}, board);
    panel({150, 300}, {200, 300}, upper);
    // An opaque fill over the right of the window hides what lies wholly under it, and covers what it meets.
    box({850, 500}, lower);
    box({700, 100}, lower);
    ColorLayer* fill = ColorLayer::create({0, 0, 0, 255}, {260, 640});
    fill->setPosition(700, 0);
    upper->addChild(fill);

    EXPECT_THAT(
        check(),
        ElementsAre(HasSubstr("960x640 test Node:0/Sprite:2: picture partly under Node:1/ColorLayer:1, 50 x 100"),
                    "problems=1"));
}

}  // namespace
}  // namespace lanehold
