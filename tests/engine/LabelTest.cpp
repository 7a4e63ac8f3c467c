#include "engine/render/TextureCache.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/OutlineLabel.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

/// Lines are 20 high. "a" is 8 x 10 and stands on the line's bottom; "b" and "é" are as high as the line.
constexpr const char* kFont = R"(common lineHeight=20 base=20
page file="page.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5
char id=97 x=2 y=2 width=8 height=10 xoffset=1 yoffset=10 xadvance=10
char id=98 x=2 y=2 width=10 height=20 xoffset=0 yoffset=0 xadvance=10
char id=233 x=2 y=2 width=10 height=20 xoffset=0 yoffset=0 xadvance=10
kerning first=98 second=97 amount=-1.5
)";

// One font setup serves both the plain and the rendering fixture. As the base is a template
// parameter, its methods are found only through this->.
template <class Base>
class WithFont : public Base {
protected:
    WithFont() {
        this->writePicture("fonts/page@2x.png", 64, 64);
        this->writeFile("fonts/test.fnt", kFont);
    }

    BitmapLabel* label(const char* text, const BitmapLabel::Style& style = {}) {
        BitmapLabel* label = this->add(BitmapLabel::create(text, "fonts/test.fnt"));
        label->setStyle(style);
        return label;
    }
};

using Labels = WithFont<EngineTest>;
using LabelPixels = WithFont<PixelTest>;

Vec2 glyphCorner(const Node* label, int position) {
    // The position must have a glyph, as the lookup's result is used unchecked; line breaks and
    // characters that the font lacks have none.
    return label->getChildByTag(position)->boundingBox().origin();
}

TEST_F(Labels, GlyphsAreTaggedByTheirPositionInTheText) {
    const BitmapLabel* text = label("é a\n?ba");
    std::vector<int> tags;
    for (const Node* glyph : text->getChildren()) tags.push_back(glyph->getTag());
    // The line break at 3 and the unknown ? at 4 get no glyph but still count as positions. The
    // space gets one.
    EXPECT_EQ(tags, (std::vector{0, 1, 2, 5, 6}));
    EXPECT_EQ(text->getContentSize(), (Size{25, 40}));
    // The é and the space advance 10 + 5, and the a's own offset adds 1. Its bottom is that of the
    // upper of two lines, at 20.
    EXPECT_TRUE(isNear(glyphCorner(text, 2), {16, 20}));
    // Advance 10, kerning -1.5 and offset 1 give 9.5; the unknown character takes no room.
    EXPECT_TRUE(isNear(glyphCorner(text, 6), {9.5f, 0})) << "kerned against the b";
}

TEST_F(Labels, TheSameTextKeepsItsGlyphsUnlessTheyWereRemoved) {
    BitmapLabel* text = label("ab");
    // Hiding a glyph by hand marks it: if setting the text rebuilt the glyphs, the new one would
    // be visible.
    text->getChildByTag(1)->setVisible(false);
    text->setString("ab");
    EXPECT_FALSE(text->getChildByTag(1)->isVisible());

    text->removeAllChildren();
    text->setString("ab");
    ASSERT_EQ(text->getChildren().size(), 2u);
    EXPECT_TRUE(text->getChildByTag(1)->isVisible());

    text->addChild(Node::create(), 0, 99);
    text->setString("");
    EXPECT_EQ(text->getChildren().size(), 1u) << "only glyphs go with the text";
}

TEST_F(Labels, WrappingAndSizing) {
    struct Case {
        const char* text;
        BitmapLabel::Style style;
        Size size;
    };
    // Two words measure 20 + 5 + 20 = 45, so they share a line at 45 and part at 44. A word too
    // long is split, with at least one glyph to a line. Empty lines count, even the last. Font
    // size 40 doubles everything before wrapping at 60. Fitting shrinks but never enlarges in
    // these cases, and with both limits the smaller scale wins: 40 by 40 into 20 by 30 takes 0.5,
    // not 0.75.
    for (const Case& test :
         {Case{"bb bb bb", {.wrapWidth = 45}, {45, 40}}, Case{"bb bb bb", {.wrapWidth = 44}, {20, 60}},
          Case{"bbbbb", {.wrapWidth = 25}, {20, 60}}, Case{"bb", {.wrapWidth = 1}, {10, 40}},
          Case{"b\n\nb\n", {.wrapWidth = 25}, {10, 80}}, Case{"bb bb", {.fontSize = 40, .wrapWidth = 60}, {40, 80}},
          Case{"bbbb", {.fitWidth = 20}, {20, 10}}, Case{"b", {.fitWidth = 20}, {10, 20}},
          Case{"b\nb\nb\nb", {.fitHeight = 40}, {5, 40}}, Case{"b", {.fitHeight = 40}, {10, 20}},
          Case{"bbbb\nb", {.fitWidth = 20, .fitHeight = 30}, {20, 20}},
          Case{"b\nb\nb\nb", {.fitWidth = 8, .fitHeight = 40}, {5, 40}}}) {
        EXPECT_EQ(label(test.text, test.style)->getContentSize(), test.size) << test.text;
    }

    BitmapLabel* text = label("bbb b", {.alignment = TextAlignment::Right, .wrapWidth = 30});
    EXPECT_TRUE(isNear(glyphCorner(text, 0), {0, 20})) << "the space at the break does not indent its line";
    EXPECT_TRUE(isNear(glyphCorner(text, 4), {20, 0}));
    // The space at the break keeps its glyph, though it adds nothing to the width.
    EXPECT_EQ(text->getChildren().size(), 5u);
    text->setUnwrappedString("bbb b");
    // On one line the text measures 30 + 5 + 10, with the wrap width of 30 set aside.
    EXPECT_EQ(text->getContentSize(), (Size{45, 20}));
}

TEST_F(Labels, LabelsThatFitTogetherShareTheSizeThatTheWidestNeeds) {
    const auto sizeOf = [](const BitmapLabel* label) { return label->getContentSize(); };
    const auto rows = std::make_shared<FitGroup>();
    BitmapLabel* wide = label("bbbb", {.fitWidth = 20});
    BitmapLabel* narrow = label("b", {.fitWidth = 20});
    const BitmapLabel* alone = label("b", {.fitWidth = 20});
    wide->setFitGroup(rows);
    narrow->setFitGroup(rows);
    // The wide text measures 40 and must fit into 20, so the group's scale is 0.5.
    EXPECT_EQ(sizeOf(wide), (Size{20, 10}));
    EXPECT_EQ(sizeOf(narrow), (Size{5, 10})) << "drawn at the half that the wide one needs";
    EXPECT_EQ(sizeOf(alone), (Size{10, 20}));

    narrow->getChildByTag(0)->setVisible(false);
    // Three glyphs and two spaces again measure 40, so the shared scale stays at 0.5 and the
    // narrow label has no reason to rebuild.
    wide->setString("b b b");
    EXPECT_FALSE(narrow->getChildByTag(0)->isVisible()) << "a new text of the same width leaves the others' glyphs";

    wide->setString("bb");
    EXPECT_EQ(sizeOf(narrow), (Size{10, 20})) << "all fit again";
    // Eight glyphs measure 80, so the scale drops to 0.25 and the wide label shrinks from 20 to 5,
    // though it would fit unscaled.
    narrow->setString("bbbbbbbb");
    EXPECT_EQ(sizeOf(wide), (Size{5, 5})) << "the other shrinks with the one that grew";

    narrow->setFitGroup(nullptr);
    EXPECT_EQ(sizeOf(wide), (Size{20, 20})) << "what leaves no longer holds the others down";
    EXPECT_EQ(sizeOf(narrow), (Size{20, 5}));

    narrow->setFitGroup(rows);
    narrow->removeFromParent();
    step();
    wide->setString("bbbb");
    // Had the removed label still counted, its scale of 0.25 would have given 10 by 5. Membership
    // in the group therefore does not keep a label alive.
    EXPECT_EQ(sizeOf(wide), (Size{20, 10})) << "a member that is gone is no longer asked";
}

TEST_F(Labels, ABrokenFontIsNamedAndGivesNoLabel) {
    writeFile("fonts/empty.fnt", "");
    writeFile("fonts/pageless.fnt", "common lineHeight=20\npage file=\"gone.png\"\n");
    writeFile("fonts/cut.fnt", std::string(kFont) + "char id=99 x=1 y=");
    writeFile("fonts/nan.fnt", std::string(kFont) + "kerning first=nan second=1 amount=1");
    // The faults are a missing file, an empty one, a missing page picture, a line that breaks off
    // and a number that is not one.
    for (const char* path :
         {"fonts/gone.fnt", "fonts/empty.fnt", "fonts/pageless.fnt", "fonts/cut.fnt", "fonts/nan.fnt"}) {
        EXPECT_EQ(BitmapLabel::create("a", path), nullptr) << path;
        EXPECT_TRUE(log.has(path)) << path;
    }
}

TEST_F(Labels, ACachedFontHoldsItsPageUntilItIsPurged) {
    BitmapLabel::create("a", "fonts/test.fnt");
    // The label was never added to the scene, so it is gone after the step and the font cache
    // alone holds the page.
    step();
    TextureCache::shared().removeUnused();
    EXPECT_NE(TextureCache::shared().find("fonts/page.png"), nullptr);
    // The font has to go first, because the texture cache drops only what nothing else holds.
    BitmapFontCache::shared().removeUnused();
    TextureCache::shared().removeUnused();
    EXPECT_EQ(TextureCache::shared().find("fonts/page.png"), nullptr);
}

TEST_F(LabelPixels, TheLabelsColourMultipliesIntoGlyphsThatAreTintedAndHiddenSingly) {
    // Size 100 scales the font by 5. The a covers 105 to 145 across and 100 to 150 upwards, and
    // the three b glyphs start at 150, 200 and 250.
    BitmapLabel* text = label("abbb", {.fontSize = 100});
    text->setAnchorPoint({0, 0});
    text->setPosition(100, 100);
    text->setColor(kYellow);
    text->setOpacity(128);
    text->getChildByTag(2)->setColor(kRed);
    text->getChildByTag(3)->setVisible(false);
    render();
    EXPECT_TRUE(shows({125, 125}, {128, 128, 0}));
    EXPECT_TRUE(shows({125, 175}, kBlack)) << "above the low a";
    EXPECT_TRUE(shows({175, 190}, {128, 128, 0}));
    // Yellow times red leaves red, and opacity 128 over black halves it.
    EXPECT_TRUE(shows({225, 150}, {128, 0, 0}));
    EXPECT_TRUE(shows({275, 150}, kBlack));
}

TEST_F(LabelPixels, ACharacterMapIsReadRowByRow) {
    constexpr Color3 kCells[] = {kRed, kGreen, kYellow, kWhite};
    std::vector<Color4> grid;
    // A row of cells has 40 * 20 = 800 pixels, so i / 800 is the row and i % 40 / 20 the column.
    // The characters from '0' on are red, green, yellow and white.
    for (int i = 0; i < 40 * 40; ++i) grid.push_back(withOpacity(kCells[i / 800 * 2 + i % 40 / 20], kOpaque));
    writePicture("digits.png", 40, 40, grid);
    CharMapLabel* digits = add(CharMapLabel::create("2x10", "digits.png", {20, 20}, '0'));
    digits->setPosition(140, 100);
    render();
    // Four cells of 20 centred on 140 have their middles at 110, 130, 150 and 170. The x is not in
    // the map and stays black, but still takes up its cell.
    for (auto [x, color] : {std::pair{110.0f, kYellow}, {130.0f, kBlack}, {150.0f, kGreen}, {170.0f, kRed}})
        EXPECT_TRUE(shows({x, 100}, color));
    // A cell wider than the picture leaves no column to read from, so there is no label.
    EXPECT_EQ(CharMapLabel::create("1", "digits.png", {50, 20}, '0'), nullptr);
}

TEST_F(LabelPixels, AnOutlineLabelDrawsItsTextInItsColour) {
    OutlineLabel* block = add(OutlineLabel::create("I", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 200));
    block->setPosition(200, 200);
    block->setColor(kGreen);
    render();
    EXPECT_TRUE(shows({200, 200}, kGreen));
    block->setString("O");
    render();
    EXPECT_TRUE(shows({200, 200}, kBlack));

    // A missing typeface still gives a label, though an empty one, where BitmapLabel gives null.
    EXPECT_EQ(OutlineLabel::create("Pause", "Gone", 20)->getContentSize(), Size{});
    EXPECT_TRUE(log.has("fonts/Gone.ttf"));
}

}  // namespace
}  // namespace lanehold
