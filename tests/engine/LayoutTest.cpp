/*
 * Checks how layout text turns into nodes: placement, member binding, handlers, resources, nested
 * layouts, timelines and error reports. Tests write their files first, read them through the
 * fixture's reader, then compare the tree, the problem list, the assertion count or the log. A
 * missing resource shows up as a problem beside a usable tree, while a malformed layout gives null
 * and a log line. The expected positions rest on a screen of 960 x 640.
 */
#include <gmock/gmock.h>

#include "LayoutFixture.h"
#include "engine/ui/BitmapLabel.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(LayoutTest, NodesArePlacedWithinTheirParents) {
    // The bare `false` is skipped and the nested list is flattened, so tags 1 and 2 and the entry
    // under `children` make three children in all.
    const ProbeScreen* screen = show(R"(properties = { range = 40 },
        Layer { member = "node", at = { "50%", "100% - 40" }, size = { 200, "25%" }, anchor = { 0.5, 1 },
          false, { { Node { tag = 1 } }, Node { tag = 2, z = -1 } },
          children = { Sprite { member = "sprite", at = { "100%+5", "50%" }, scale = { -1, 2 }, rotation = 30,
                                color = "#ff8001", opacity = 7, visible = false } } })");
    EXPECT_EQ(reader.problems(), Names{});
    EXPECT_EQ(screen->range, 40);
    // Percentages are of the parent: x is 480 and y is 640 - 40 = 600, the size is 200 x 160, and
    // the anchor (0.5, 1) then puts the lower-left corner at (380, 440).
    EXPECT_EQ(screen->node->boundingBox(), (Rect{380, 440, 200, 160}));
    EXPECT_EQ(screen->node->getChildren().size(), 3u);
    EXPECT_EQ(screen->node->getChildByTag(2)->getZOrder(), -1);

    const Sprite* sprite = screen->sprite;
    // The parent's full width of 200 plus 5 gives 205, and half its height of 160 gives 80.
    EXPECT_EQ(sprite->getPosition(), (Vec2{205, 80}));
    EXPECT_EQ((Vec2{sprite->getScaleX(), sprite->getScaleY()}), (Vec2{-1, 2}));
    EXPECT_EQ(sprite->getRotation(), 30);
    EXPECT_EQ(withOpacity(sprite->getColor(), sprite->getOpacity()), (Color4{255, 128, 1, 7}));
    EXPECT_FALSE(sprite->isVisible());
}

TEST_F(LayoutTest, AWrongTypeOrIndexIsAssertedAndNotStored) {
    const ProbeScreen* screen = show(R"(
        Node { member = "star:2", tag = 2 }, Sprite { member = "icon:1", tag = 1 },
        Node { member = "sprite" }, Node { member = "star:3" }, Node { member = "star:-1" },
        Node { member = "star:x" }, Node { member = "stars:0" })");
    EXPECT_THAT(screen->stars, ElementsAre(nullptr, nullptr, screen->getChildByTag(2)));
    EXPECT_EQ(screen->slots[1].icon.get(), screen->getChildByTag(1));
    EXPECT_EQ(screen->sprite, nullptr);
    // The three are the plain Node offered to a Sprite field and the indices 3 and -1. An index
    // that is no number and an unknown name are listed as problems instead.
    EXPECT_EQ(failedAssertionCount(), 3);
    EXPECT_THAT(reader.problems(), ElementsAre(HasSubstr("star:x"), HasSubstr("stars:0")));
}

TEST_F(LayoutTest, ButtonsFromAnIncludedKitReachTheirHandlers) {
    writePicture("button.png", 30, 30);
    // The caller's fields are merged with the kit's, so the button gets its size and picture here
    // and its handler and place from the screen.
    writeFile("ccb/kit.ccbi", R"(return { button = function(fields)
        return MenuItem(with({ size = { 200, 80 }, normal = NineSlice { picture = "button.png", size = { "100%", "100%" } } }, fields))
    end })");
    const ProbeScreen* screen = show(R"(
        Node { size = { 600, 200 }, Menu { include("kit").button { handler = "onGo#click", at = { "50%", "50%" } } } },
        ControlButton { handler = "onHold", normal = "button.png", at = { 700, 100 } })");
    // The item covers x 200 to 400 and y 60 to 140 around (300, 100), so the first tap hits close
    // to its corner and the second falls 10 points beside it.
    tap({390, 135});
    tap({410, 135});
    tap({700, 100});
    // One tap calls the control button's handler twice. The recording handler ignores its event
    // argument, so both entries read alike.
    EXPECT_EQ(screen->heard, (Names{"menu onGo#click", "control onHold", "control onHold"}));
    EXPECT_EQ(reader.problems(), Names{});
}

TEST_F(LayoutTest, TheReaderLoadsItsOwnPacksFontsAndTexts) {
    writePicture("texture/Kit.pkg.png", 64, 64);
    writeFile("texture/Kit.pkg.plist", R"(<plist><dict><key>frames</key><dict><key>sky.png</key><dict>
        <key>frame</key><string>{{0,0},{48,16}}</string><key>sourceSize</key><string>{48,16}</string>
        </dict></dict></dict></plist>)");
    writeFile("texture/a.fnt",
              "common lineHeight=10\npage file=\"Kit.pkg.png\"\n"
              "char id=97 x=0 y=0 width=5 height=5 xoffset=0 yoffset=0 xadvance=5");
    // The translator returns a reference, so the texts are static and outlive the call. The
    // comparison picks index 1 for `four` and 0 for other keys.
    LayoutReader::setTranslator([](std::string_view key) -> const std::string& {
        static const std::string texts[] = {"", "aaaa"};
        return texts[key == "four"];
    });
    const ProbeScreen* screen = show(R"(
        Sprite { member = "sprite", picture = "texture/Kit.pkg/sky.png", cover = { "100%", "100%" } },
        BitmapLabel { member = "node", font = "texture/a.fnt", text = "$four", fontSize = 20, wrap = 25 })");
    // Filling 960 x 640 from 48 x 16 takes factors of 20 and 40. The larger one is used for both
    // axes, which gives 1920 x 640.
    EXPECT_EQ(screen->sprite->boundingBox().size(), (Size{1920, 640}));
    EXPECT_EQ(static_cast<BitmapLabel*>(screen->node)->getString(), "aaaa");
    // A font size of 20 over a line height of 10 doubles the glyphs to 10 wide. Two fit within 25,
    // so four letters make two lines of 20.
    EXPECT_EQ(screen->node->getContentSize(), (Size{20, 40}));
}

TEST_F(LayoutTest, LabelsOfOneFileThatFitTogetherShrinkAlike) {
    writePicture("texture/page.png", 16, 16);
    writeFile("texture/a.fnt",
              "common lineHeight=10\npage file=\"page.png\"\n"
              "char id=97 x=0 y=0 width=5 height=5 xoffset=0 yoffset=0 xadvance=5");
    const ProbeScreen* screen = show(R"(
        BitmapLabel { member = "star:0", font = "texture/a.fnt", text = "aaaa", fit = 10, fitTogether = "rows" },
        BitmapLabel { member = "star:1", font = "texture/a.fnt", text = "a", fit = 10, fitTogether = "rows" },
        BitmapLabel { member = "star:2", font = "texture/a.fnt", text = "a", fit = 10, fitTogether = "other" })");
    // Four letters are 20 wide and shrink by half to fit 10. The second label would fit as it is,
    // but it shares the group `rows`, so its 5 x 10 becomes 2.5 x 5. The third is in another group
    // and keeps its size.
    EXPECT_EQ(screen->stars[0]->getContentSize(), (Size{10, 5}));
    EXPECT_EQ(screen->stars[1]->getContentSize(), (Size{2.5f, 5}));
    EXPECT_EQ(screen->stars[2]->getContentSize(), (Size{5, 10}));
}

TEST_F(LayoutTest, ANestedLayoutBindsOnItsOwnRootAndPlaysItsOwnTimelines) {
    writeLayout("Pole", "Sprite { member = 'sprite' }");
    writeLayout("Flag", R"(at = { 1, 1 }, Layout { file = "Pole", member = "node" }, Sprite { member = "sprite" },
        timelines = { hop = { root = { move = { { 0, { 0, 10 } } } }, calls = { { 0, "hopped" } } }, still = {} })");
    const ProbeScreen* screen = show(R"(
        Layout { file = "Flag", member = "star:0", at = { "50%", 20 }, tag = 101 },
        Layout { file = "Flag", member = "star:1", visible = false })");
    auto* flag = static_cast<ProbeScreen*>(screen->stars[0]);
    // Members named inside a nested file go to that file's own root, so the outer screen's field
    // stays null although the inner layouts name a `sprite`.
    EXPECT_EQ(screen->sprite, nullptr);
    EXPECT_EQ(flag->sprite->getParent(), flag);
    EXPECT_NE(static_cast<ProbeScreen*>(flag->node)->sprite, nullptr);
    EXPECT_EQ(flag->getTag(), 101);
    EXPECT_FALSE(screen->stars[1]->isVisible());

    TimelineManager::of(flag)->run("hop");
    step();
    // Move keys add to the place the outer layout gave: (480, 20) plus (0, 10). The other flag has
    // no place from outside and runs no timeline, so it stays at its file's own (1, 1).
    EXPECT_EQ(flag->getPosition(), (Vec2{480, 30}));
    EXPECT_EQ(screen->stars[1]->getPosition(), (Vec2{1, 1}));
    EXPECT_EQ(flag->heard, Names{"hopped"});
    TimelineManager::of(flag)->run("still");
    EXPECT_EQ(flag->getPosition(), (Vec2{480, 20})) << "it rests where the outer layout put it";
}

TEST_F(LayoutTest, AFileIsReadOnce) {
    const Node* first = show("tag = 1");
    // This overwrites the same path, yet the tree below carries the first text's tag: the file's
    // content is kept, while the nodes are built anew.
    const Node* second = show("tag = 2");
    EXPECT_NE(first, second);
    EXPECT_EQ(second->getTag(), 1);
}

TEST_F(LayoutTest, WhatIsMissingOnlyLeavesANamedGap) {
    const ProbeScreen* screen = show(R"(Node { id = "panel", Sprite { member = "sprite", picture = "gone.png" } },
        BitmapLabel { member = "node", font = "gone.fnt", text = "$gone" }, Node { ancor = 1 }, MenuItem {})");
    EXPECT_TRUE(screen->sprite && screen->node);
    // Problems come in the order of the layout. In the path a node goes by its id, or by its
    // member name where it has no id.
    EXPECT_THAT(reader.problems(),
                ElementsAre("ccb/Screen.ccbi, root/panel/sprite: there is no picture gone.png", HasSubstr("gone.fnt"),
                            HasSubstr("no text gone"), HasSubstr("ancor"), HasSubstr("outside a menu")));
}

TEST_F(LayoutTest, AMalformedLayoutIsNamedAndGivesNull) {
    // SELF is replaced by the name of the case's own file, which lets a layout include or nest
    // itself.
    const std::pair<const char*, const char*> cases[] = {
        {"return {", "expected"},
        {"return 5", "must return a table"},
        {"\033Lua", "not text"},
        {"return os.exit()", "'os'"},
        {"while true do end", "too long"},
        {"local s = 'x' while true do s = s .. s end", "memory"},
        {"local t = {} t[1] = t return t", "contains itself"},
        {"local t = {} for i = 1, 40 do t = { t, t } end return t", "too large"},
        {"include 'gone'", "ccb/gone.ccbi"},
        {"include 'SELF'", "overflow"},
        {"return { Layout { file = 'SELF' }, Layout { file = 'SELF' } }", "too deeply"},
        {"return { Node { id = 'box', { class = 'Nope' } } }", "root/box/Nope"},
        {"return { 'text' }", "must be a table"},
        {"return { at = { '50', 1 } }", "at must be"},
        {"return { at = { 0 / 0, 1 } }", "at must be"},
        {"return { color = '#12345g' }", "color must be"},
        {"return { tag = 1e30 }", "tag must be"},
        {"return { autoplay = 'x' }", "no timeline x"},
        {"return { timelines = { a = { next = 'x' } } }", "no timeline x"},
        {"return { timelines = { a = { x = { y = { { 0, 0 } } } } } }", "no node x"},
        {"return { timelines = { a = { calls = { 'x' } } } }", "a call must be"},
        {"return { timelines = { a = { root = { x = {} } } } }", "no keys"},
        {"return { timelines = { a = { root = { x = { { 1, 0 }, { 0, 0 } } } } } }", "rise"},
        {"return { timelines = { a = { root = { x = { { 0, 0, 'wobble' } } } } } }", "easing"},
        {"return { timelines = { a = { root = { picture = { { 0, 'x.png' } } } } } }", "cannot be animated"},
    };
    int number = 0;
    for (const auto& [source, complaint] : cases) {
        // A new name for each case is needed because the reader would answer a known path with
        // what it had read before.
        const std::string name = "Broken" + std::to_string(++number);
        std::string text = source;
        while (text.find("SELF") != std::string::npos) text.replace(text.find("SELF"), 4, name);
        writeFile("ccb/" + name + ".ccbi", text);
        // Without this, a complaint left by an earlier case could satisfy the check below.
        log.clear();
        EXPECT_EQ(reader.read("ccb/" + name + ".ccbi"), nullptr) << source;
        EXPECT_TRUE(log.has(name + ".ccbi") && log.has(complaint)) << source << "\n" << log.lines().at(0);
    }
    EXPECT_EQ(reader.read("ccb/Gone.ccbi"), nullptr);
    EXPECT_TRUE(log.has("ccb/Gone.ccbi"));
}

}  // namespace
}  // namespace lanehold
