/*
 * Renders partly shown and stretched pictures and samples pixels on both sides of the expected
 * edges. The pictures are painted in flat areas of colour, so a sample tells which part of the
 * source lies at a point. The timers are 100 points high and centred on y = 100, hence samples
 * between 50 and 150.
 */
#include <cmath>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/ProgressTimer.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

class PartialPictures : public PixelTest {
protected:
    /// 100 x 100 points, coloured by x and y from the top-left.
    Texture* paint(const std::string& path, Color3 (*colorAt)(int x, int y)) {
        std::vector<Color4> pixels;
        for (int i = 0; i < 100 * 100; ++i) pixels.push_back(withOpacity(colorAt(i % 100, i / 100), kOpaque));
        writePicture(path, 100, 100, pixels);
        return TextureCache::shared().load(path);
    }

    /// Red on the left, green on the right.
    Sprite* halves() {
        paint("halves.png", [](int x, int) { return x < 50 ? kRed : kGreen; });
        return Sprite::createWithFile("halves.png");
    }

    ProgressTimer* place(ProgressTimer* timer, float x, float percentage) {
        timer->setPosition(x, 100);
        timer->setPercentage(percentage);
        return add(timer);
    }

    void expectPixels(std::initializer_list<std::pair<Vec2, Color3>> expected) {
        render();
        for (auto [point, color] : expected) EXPECT_TRUE(shows(point, color));
    }
};

TEST_F(PartialPictures, ASectorSweepsFromTwelveOClock) {
    place(ProgressTimer::create(halves()), 100, 25);
    place(ProgressTimer::create(halves()), 300, 62.5f)->setReverseDirection(true);
    // 250 percent draws the same as a full circle, and the NaN further down draws nothing.
    place(ProgressTimer::create(halves()), 500, 250);
    place(ProgressTimer::create(halves()), 700, 25)->setMidpoint({0.5f, 0.2f});
    place(ProgressTimer::create(halves()), 850, std::nanf(""));
    expectPixels({{{145, 145}, kGreen}, {{145, 95}, kBlack}, {{95, 145}, kBlack}});
    // 62.5 percent is 225 degrees, here counter-clockwise: the left half and 45 degrees more. The
    // edge runs along the diagonal between (330, 55) and (345, 70).
    expectPixels({{{255, 145}, kRed}, {{255, 55}, kRed}, {{330, 55}, kGreen}, {{345, 70}, kBlack}});
    expectPixels({{{497, 145}, kRed}, {{455, 55}, kRed}, {{545, 55}, kGreen}});
    // The midpoint's 0.2 is measured from the bottom, so the pivot lies at y = 70 and the quarter
    // starts there instead of at 100.
    expectPixels({{{745, 75}, kGreen}, {{745, 65}, kBlack}, {{855, 145}, kBlack}});
}

TEST_F(PartialPictures, ABarIsCutNotSqueezedAndKeepsItsMidpointEnd) {
    place(ProgressTimer::createBar(halves()), 100, 60);
    place(ProgressTimer::createBar(halves()), 300, 30)->setMidpoint({1, 0});
    place(ProgressTimer::createBar(halves()), 500, 30)->setReverseDirection(true);
    Sprite* faint = halves();
    faint->setOpacity(128);
    place(ProgressTimer::createBar(faint), 700, 100)->setOpacity(128);
    // At 60 percent the bar ends at x = 110 and the colours still meet at 100. A squeezed picture
    // would already turn green at 80.
    expectPixels({{{95, 145}, kRed}, {{107, 55}, kGreen}, {{113, 100}, kBlack}});
    expectPixels({{{323, 100}, kGreen}, {{317, 100}, kBlack}, {{523, 100}, kGreen}, {{517, 100}, kBlack}});
    // The two opacities are not multiplied: 128 is applied once and leaves red at 128, where both
    // together would leave about 64.
    expectPixels({{{660, 100}, {128, 0, 0}}});
}

TEST_F(PartialPictures, ABarOfATurnedAndTrimmedFrameLooksLikeItsSprite) {
    // Turned clockwise, the picture's left lies at the page's top. 50 points were trimmed from either side.
    Texture* page = paint("page.png", [](int, int y) { return y < 50 ? kRed : kGreen; });
    Sprite* sprite = Sprite::createWithFrame(SpriteFrame::create(page, {{0, 0, 100, 100}, true, {}, {200, 100}}));
    place(ProgressTimer::createBar(sprite), 200, 60);
    // The sprite spans 100 to 300, with its drawn part from 150 to 250. 60 percent of the full 200
    // ends at 220, so the trimmed space counts towards the percentage.
    expectPixels({{{145, 100}, kBlack}, {{155, 100}, kRed}, {{215, 100}, kGreen}, {{225, 100}, kBlack}});
}

TEST_F(PartialPictures, ANineSliceStretchesAllButItsBorders) {
    paint("frame.png", [](int x, int y) { return y < 20 ? kYellow : x < 10 || x >= 90 || y >= 90 ? kRed : kGreen; });
    for (auto [x, size] : {std::pair{100.0f, Size{400, 300}}, {600.0f, Size{400, 15}}}) {
        NineSlice* panel = add(NineSlice::create(SpriteFrame::createWithFile("frame.png")));
        panel->setInsets({.left = 10, .top = 20, .right = 10, .bottom = 10});
        panel->setAnchorPoint({0, 0});
        panel->setPosition(x, 100);
        panel->setContentSize(size);
    }
    expectPixels({{{107, 250}, kRed}, {{116, 250}, kGreen}, {{484, 250}, kGreen}, {{497, 103}, kRed}});
    expectPixels({{{300, 383}, kYellow}, {{300, 374}, kGreen}, {{503, 250}, kBlack}});
    // Borders of 20 and 10 do not fit into a height of 15, so both shrink by half: red reaches up
    // to 105 and yellow up to 115.
    expectPixels({{{700, 102}, kRed}, {{700, 108}, kYellow}, {{700, 117}, kBlack}});
}

}  // namespace
}  // namespace lanehold
