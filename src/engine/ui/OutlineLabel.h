#pragma once

#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"

namespace lanehold {

/// Text in an outline font, white until it is given a colour. Every new text is rasterised into a texture of its own,
/// so text that changes often belongs in a `BitmapLabel`.
class OutlineLabel : public Label {
public:
    /// `font` is a font file, or a bare name: "Arial" is "fonts/Arial.ttf". A font that cannot be read shows nothing.
    static OutlineLabel* create(std::string_view text, std::string_view font, float fontSize) {
        return makeAutoreleased<OutlineLabel>(text, font, fontSize);
    }
    OutlineLabel(std::string_view text, std::string_view font, float fontSize);

    void setString(std::string_view text) override;
    /// A `wrapWidth` of 0 breaks lines only where the text does.
    void setWrapping(float wrapWidth, TextAlignment alignment);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void rasterise();

    std::string fontPath_;
    float fontSize_ = 0;
    float wrapWidth_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    ObjRef<Texture> texture_;
};

}  // namespace lanehold
