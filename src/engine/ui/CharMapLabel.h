#pragma once

#include <string_view>

#include "engine/ui/Label.h"

namespace lanehold {

class SpriteFrame;

/// One line of text from a picture that is a grid of equal cells, which hold consecutive characters row by row. A
/// character outside the grid leaves a gap.
class CharMapLabel : public Label {
public:
    /// `picture` is a file or a frame's name. Null when it cannot be read or is smaller than one cell.
    static CharMapLabel* create(std::string_view text, std::string_view picture, Size cell, char firstCharacter) {
        return makeAutoreleased<CharMapLabel>(text, picture, cell, firstCharacter);
    }
    using Node::init;
    bool init(std::string_view text, std::string_view picture, Size cell, char firstCharacter);

    void setString(std::string_view text) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    ObjRef<SpriteFrame> grid_;
    Size cell_;
    int columns_ = 0;
    int rows_ = 0;
    char firstCharacter_ = 0;
};

}  // namespace lanehold
