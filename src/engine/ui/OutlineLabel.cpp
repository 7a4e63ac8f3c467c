/*
 * Renders a text into one texture when the text or its wrapping changes, and draws that texture as
 * a single quad. All changes end in rasterise, which sets the texture and the content size
 * together: without text, renderer or readable font, the label has no texture and no size.
 */
#include "engine/ui/OutlineLabel.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

namespace lanehold {
namespace {

std::string fontFile(std::string_view font) {
    const std::string name(font);
    return name.find('.') == std::string::npos ? "fonts/" + name + ".ttf" : name;
}

}  // namespace

OutlineLabel::OutlineLabel(std::string_view text, std::string_view font, float fontSize)
    : fontPath_(fontFile(font)), fontSize_(fontSize) {
    // An empty text equals the initial one, so nothing is rasterised for it.
    if (storeText(text)) rasterise();
}

void OutlineLabel::setString(std::string_view text) {
    if (storeText(text)) rasterise();
}

void OutlineLabel::setWrapping(float wrapWidth, TextAlignment alignment) {
    wrapWidth_ = wrapWidth;
    alignment_ = alignment;
    // Runs without asking storeText, because the text is the same and only its layout differs.
    rasterise();
}

void OutlineLabel::rasterise() {
    // Dropped first, so that an empty text or a failure below cannot leave the old text on show.
    texture_ = nullptr;
    if (Renderer* renderer = Director::shared().renderer(); renderer && !getString().empty()) {
        const float density = renderer->density();
        // Rounds to whole pixels: at a density of 2, 12.3 points become 25 pixels.
        const auto pixels = [density](float points) { return static_cast<int>(std::lround(points * density)); };
        const OutlineText text{getString(), files::fullPath(fontPath_), pixels(fontSize_), pixels(wrapWidth_),
                               alignment_};
        texture_ = Texture::create(renderer->renderText(text), density);
        if (!texture_) logLine("Cannot read font %s", fontPath_.c_str());
    }
    setContentSize(texture_ ? texture_->size() : Size{});
}

void OutlineLabel::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_) return;
    const Rect whole = Rect::at({}, texture_->size());
    renderer.drawQuad(texture_, BlendMode::Normal, cornersOf(whole, state.transform), texture_->coordinates(whole),
                      state.color);
}

}  // namespace lanehold
