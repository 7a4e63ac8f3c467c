/*
 * Draws text as a row of equal cells, each copied out of one grid picture. The init method loads
 * the grid and counts its whole cells, and draw then walks the stored text anew each time.
 */
#include "engine/ui/CharMapLabel.h"

#include "engine/render/SpriteFrame.h"
#include "engine/ui/FrameParts.h"

namespace lanehold {

bool CharMapLabel::init(std::string_view text, std::string_view picture, Size cell, char firstCharacter) {
    grid_ = SpriteFrameCache::shared().load(picture);
    if (!grid_ || cell.width <= 0 || cell.height <= 0) return false;
    cell_ = cell;
    columns_ = static_cast<int>(grid_->shape().originalSize.width / cell.width);
    rows_ = static_cast<int>(grid_->shape().originalSize.height / cell.height);
    firstCharacter_ = firstCharacter;
    setString(text);
    return columns_ > 0 && rows_ > 0;
}

void CharMapLabel::setString(std::string_view text) {
    storeText(text);
    setContentSize({cell_.width * static_cast<float>(text.size()), cell_.height});
}

void CharMapLabel::draw(Renderer& renderer, const DrawState& state) {
    Rect target = Rect::at({}, cell_);
    for (const char character : getString()) {
        const int index = character - firstCharacter_;
        if (index >= 0 && index < columns_ * rows_) {
            // Grid rows count from the top while y runs up, hence the extra one: with 16 columns,
            // index 35 is column 3 of the third row, whose bottom edge lies 3 cell heights below
            // the top.
            const int rowsDown = index / columns_ + 1;
            const Vec2 corner{cell_.width * static_cast<float>(index % columns_),
                              grid_->shape().originalSize.height - cell_.height * static_cast<float>(rowsDown)};
            drawFramePart(renderer, state, *grid_, Rect::at(corner, cell_), target);
        }
        // Advances past a gap too, which keeps later characters in step with the width set in
        // setString.
        target.x += cell_.width;
    }
}

}  // namespace lanehold
