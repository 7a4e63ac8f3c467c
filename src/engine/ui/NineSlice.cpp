#include "engine/ui/NineSlice.h"

#include <array>

#include "engine/render/SpriteFrame.h"
#include "engine/ui/FrameParts.h"

namespace lanehold {
namespace {

/// Where the three slices of one axis begin and end.
using Cuts = std::array<float, 4>;

/// Borders that would overlap shrink together.
Cuts cut(float length, float nearBorder, float farBorder) {
    const float borders = nearBorder + farBorder;
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    return {0, nearBorder * shrink, length - farBorder * shrink, length};
}

Rect slice(const Cuts& across, const Cuts& up, std::size_t column, std::size_t row) {
    return {across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]};
}

}  // namespace

NineSlice::NineSlice(SpriteFrame* frame) : frame_(frame) {
    const Size size = frame ? frame->shape().originalSize : Size{};
    insets_ = {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
    Node::setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_) return;
    const Size picture = frame_->shape().originalSize;
    const Cuts pictureAcross = cut(picture.width, insets_.left, insets_.right);
    const Cuts pictureUp = cut(picture.height, insets_.bottom, insets_.top);
    const Cuts across = cut(getContentSize().width, insets_.left, insets_.right);
    const Cuts up = cut(getContentSize().height, insets_.bottom, insets_.top);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            drawFramePart(renderer, state, *frame_, slice(pictureAcross, pictureUp, column, row),
                          slice(across, up, column, row));
        }
    }
}

}  // namespace lanehold
