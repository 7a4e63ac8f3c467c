#include "engine/ui/NineSlice.h"

#include <array>

#include "engine/render/SpriteFrame.h"
#include "engine/ui/FrameParts.h"

namespace lanehold {
namespace {

/// Each axis is cut into three slices; a frame that sets no insets starts with borders of a third.
constexpr std::size_t kSlices = 3;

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
    insets_ = {size.width / kSlices, size.height / kSlices, size.width / kSlices, size.height / kSlices};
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
    for (std::size_t row = 0; row < kSlices; ++row) {
        for (std::size_t column = 0; column < kSlices; ++column) {
            drawFramePart(renderer, state, *frame_, slice(pictureAcross, pictureUp, column, row),
                          slice(across, up, column, row));
        }
    }
}

}  // namespace lanehold
