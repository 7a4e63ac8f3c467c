/*
 * Builds small scenes from two-coloured pictures and plain boxes, then checks what is drawn by
 * sampling pixels at chosen points or by counting draw calls. Coordinates are points with y
 * growing upwards. Most tests add nodes first and then call expectPixels, which renders the scene
 * as it stands at that moment, so a change to a node is seen only after another render. Colours
 * are picked so that a wrong order, place or blend shows a different colour at the sampled point.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

constexpr Color3 kBlue{0, 0, 255};

class Drawing : public PixelTest {
protected:
    /// 100 x 40 points: red on the left, green on the right.
    Sprite* flag(Vec2 position) {
        // The stored picture is twice the size in points, 200 x 80 pixels for 100 x 40, because it
        // is written under the @2x name and loaded without it. Column i % 200 below 100 is red, so
        // the border lies at 50 points.
        std::vector<Color4> pixels;
        for (int i = 0; i < 200 * 80; ++i) pixels.push_back(withOpacity(i % 200 < 100 ? kRed : kGreen, kOpaque));
        writePicture("flag@2x.png", 200, 80, pixels);
        Sprite* sprite = Sprite::createWithFile("flag.png");
        sprite->setPosition(position);
        return sprite;
    }

    // A box is placed by its lower left corner, while a flag is placed by its middle, so the two
    // need different sums when reading the expected points.
    static ColorLayer* box(Color3 color, const Rect& rect) {
        ColorLayer* layer = ColorLayer::create(withOpacity(color, kOpaque), rect.size());
        layer->setPosition(rect.origin());
        return layer;
    }

    void expectPixels(std::initializer_list<std::pair<Vec2, Color3>> expected) {
        render();
        for (auto [point, color] : expected) EXPECT_TRUE(shows(point, color));
    }
};

TEST_F(Drawing, AnchorsRotationAndMirroring) {
    add(flag({100, 100}));
    add(flag({300, 100}))->setAnchorPoint({0, 0});
    // A turn of 90 is clockwise: the flag now covers x 480 to 520 and y 50 to 150, with its red
    // left end on top. So (500, 140) is red and (530, 100) lies outside.
    add(flag({500, 100}))->setRotation(90);
    // Mirroring happens about the anchor in the middle, so the flag still covers x 650 to 750 and
    // just swaps its colours.
    add(flag({700, 100}))->setScaleX(-1);
    expectPixels({{{55, 115}, kRed},
                  {{145, 85}, kGreen},
                  {{45, 100}, kBlack},
                  {{305, 105}, kRed},
                  {{395, 135}, kGreen},
                  {{295, 105}, kBlack},
                  {{500, 140}, kRed},
                  {{500, 60}, kGreen},
                  {{530, 100}, kBlack},
                  {{660, 100}, kGreen},
                  {{740, 100}, kRed}});
}

TEST_F(Drawing, RotatedAndTrimmedFramesStandUpright) {
    // Turned back, the stored picture's left side is the bottom. It is 40 x 100, trimmed to the right of 80 x 100.
    Sprite* sprite = add(flag({100, 100}));
    // Untrimmed, the frame covers x 60 to 140. The 40 points that are left would be centred at 80
    // to 120, and the offset of 20 moves them to 100 to 140, so (90, 100) must stay black.
    sprite->setPicture(sprite->getTexture(), {{0, 0, 40, 100}, true, {20, 0}, {80, 100}});
    expectPixels({{{120, 60}, kRed}, {{120, 140}, kGreen}, {{90, 100}, kBlack}});
}

TEST_F(Drawing, ChildrenDrawByZThenInOrderAdded) {
    Node* parent = add(box(kWhite, {100, 100, 100, 100}));
    // At z -1 the child draws before its own parent. It covers x 80 to 120, so it shows at 90 but
    // is hidden by the white parent at 110.
    parent->addChild(box(kRed, {-20, 0, 40, 100}), -1);
    Node* raised = box(kYellow, {50, 0, 50, 20});
    parent->addChild(raised);
    parent->addChild(box(kGreen, {50, 0, 50, 100}));
    parent->addChild(box(kBlue, {75, 0, 25, 100}));
    expectPixels({{{90, 150}, kRed}, {{110, 150}, kWhite}, {{160, 110}, kGreen}, {{190, 110}, kBlue}});
    raised->setZOrder(1);
    expectPixels({{{190, 110}, kYellow}});
    EXPECT_EQ(parent->getChildren()[1], raised) << "a walk of the children sees them in the order added";

    // Children that come and go after a drawing take the same places as they would have from the start.
    Node* late = box(kRed, {50, 0, 50, 100});
    // At z 0 and added last, it covers the green and blue boxes but not the yellow one, which was
    // raised to 1.
    parent->addChild(late);
    parent->addChild(box(kBlue, {-20, 0, 40, 100}), -1);
    expectPixels({{{160, 150}, kRed}, {{190, 150}, kRed}, {{190, 110}, kYellow}, {{90, 150}, kBlue}});
    parent->removeChild(late);
    expectPixels({{{160, 150}, kGreen}, {{190, 150}, kBlue}, {{190, 110}, kYellow}, {{90, 150}, kBlue}});
}

TEST_F(Drawing, TintAndOpacityReachChildrenOnlyByCascade) {
    writePicture("glass.png", 50, 50, {255, 255, 255, 128});
    add(box(kBlue, {0, 0, 960, 640}));
    Sprite* glass = add(Sprite::createWithFile("glass.png"));
    glass->setPosition(100, 100);
    glass->setColor(kRed);
    // Both halves multiply: 128/255 from the picture times 128/255 from the sprite is about 0.25.
    // Red becomes 255 x 0.25 = 64, and the blue behind keeps 191.
    glass->setOpacity(128);
    glass->addChild(box(kWhite, {100, 0, 50, 50}));
    expectPixels({{{100, 100}, {64, 0, 191}}, {{200, 100}, kWhite}});
    // The child now takes the sprite's red tint and its opacity of 128, but not the half-clear
    // pixels of the picture, hence 128 red over 127 blue.
    glass->setCascade(true);
    expectPixels({{{200, 100}, {128, 0, 127}}});
}

TEST_F(Drawing, ClipsNest) {
    struct Window : Node {
        explicit Window(const Rect& rect) {
            setPosition(rect.origin());
            setContentSize(rect.size());
            setClipsChildren(true);
        }
    };
    Node* outer = add(makeAutoreleased<Window>(Rect{100, 100, 100, 100}));
    // The inner window covers 150 to 250 and the outer one 100 to 200, so red may show from 150 up
    // to but not including 200. The green box, drawn afterwards, shows that the clip has ended.
    Node* inner = makeAutoreleased<Window>(Rect{50, 50, 100, 100});
    outer->addChild(inner);
    inner->addChild(box(kRed, {-500, -500, 1000, 1000}));
    add(box(kGreen, {400, 400, 20, 20}));
    expectPixels({{{150, 150}, kRed},
                  {{199, 199}, kRed},
                  {{149, 170}, kBlack},
                  {{200, 170}, kBlack},
                  {{170, 200}, kBlack},
                  {{410, 410}, kGreen}});
}

TEST_F(Drawing, AMaskKeepsOnlyWhatItCovers) {
    std::vector<Color4> topHalf(100 * 40, {0, 0, 0, 0});
    std::fill_n(topHalf.begin(), 100 * 20, Color4{});
    writePicture("mask.png", 100, 40, topHalf);
    Sprite* mask = Sprite::createWithFile("mask.png");
    mask->setPosition(50, 20);
    mask->setBlendMode(BlendMode::Mask);

    add(box(kBlue, {0, 0, 960, 640}));
    RenderTexture* target = add(RenderTexture::create({100, 40}));
    target->setPosition(100, 100);
    Renderer& canvas = target->begin();
    flag({50, 20})->visit(canvas);
    // The mask must come after the flag because it works on what the target already holds. Its
    // clear lower half erases the flag there, so the blue behind the target shows at (70, 90).
    mask->visit(canvas);
    target->end();
    expectPixels({{{70, 110}, kRed}, {{130, 110}, kGreen}, {{70, 90}, kBlue}});
}

TEST_F(Drawing, SmoothedEdgesFadeWithoutAFringe) {
    // White beside a clear pixel that still holds red: stretched, the colour between them must only fade out.
    writePicture("edge.png", 2, 1, {withOpacity(kWhite, kOpaque), withOpacity(kRed, 0)});
    Sprite* edge = add(Sprite::createWithFile("edge.png"));
    edge->setPosition(300, 300);
    edge->setScale(100);
    // The pixel at 300 has its centre at 300.5, just past halfway between the two colours: 255 x
    // 49.5 / 100 is about 126. Equal channels prove that the hidden red did not leak in.
    expectPixels({{{250, 300}, kWhite}, {{300, 300}, {126, 126, 126}}, {{350, 300}, kBlack}});
}

TEST_F(Drawing, ACrowdFromOneTextureIsOneDrawCall) {
    // This flag is never added to the scene; it just supplies the texture.
    Texture* texture = flag({})->getTexture();
    for (int i = 0; i < 5000; ++i) {
        Sprite* sprite = add(Sprite::create());
        sprite->setTexture(texture);
        sprite->setPosition(static_cast<float>(i % 960), static_cast<float>(i % 640));
        if (i == 2500) add(box(kBlue, {2000, 0, 10, 10}));  // Off screen, so it must not split the batch.
    }
    render();
    EXPECT_EQ(renderer().drawCalls(), 1);
}

/// Whether the box lies under the second flag or beside it.
class Batching : public Drawing, public testing::WithParamInterface<bool> {};

// A flag, a box, a second flag: the first flag's batch takes the second one only when the box lies elsewhere, so
// whatever overlaps still draws in the order given.
TEST_P(Batching, APictureJoinsAnEarlierBatchOnlyOverWhatItDoesNotCover) {
    const bool overlaps = GetParam();
    add(flag({100, 100}));
    add(box(kBlue, overlaps ? Rect{450, 90, 40, 20} : Rect{250, 90, 40, 20}));
    add(flag({500, 100}));
    render();
    // Under the second flag, the box forces the order flag, box, flag, which takes three calls.
    // Beside it, both flags share one call and the box takes the other.
    EXPECT_EQ(renderer().drawCalls(), overlaps ? 3 : 2);
    EXPECT_TRUE(shows({470, 100}, kRed));
    EXPECT_TRUE(shows({270, 100}, overlaps ? kBlack : kBlue));
}

INSTANTIATE_TEST_SUITE_P(BoxUnderOrBeside, Batching, testing::Bool());

TEST_F(Drawing, BrokenPicturesAreNamedAndNull) {
    // This file exists and begins like a PNG but cannot be decoded, while the other path was never
    // written. Both failures must give null and name the path in the log.
    writeFile("noise.png", "\x89PNG but not for long");
    for (const char* path : {"noise.png", "absent.png"}) {
        EXPECT_EQ(Sprite::createWithFile(path), nullptr);
        EXPECT_TRUE(log.has(path));
    }
}

}  // namespace
}  // namespace lanehold
