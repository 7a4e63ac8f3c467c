/*
 * Turns text into one sprite per glyph. A changed text, style or group ends in `rebuildGlyphs`,
 * which lays out this label and then refits its group. `layOut` breaks and measures the text in
 * the font's points, works out the shrink, and multiplies by the zoom only when it places sprites.
 * Labels in a group publish their own need in `ownShrink_` and draw at the group's smallest, so a
 * change in one can lay out the others again.
 */
#include "engine/ui/BitmapLabel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/io/Unicode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapFont.h"

namespace lanehold {
namespace {

/// A glyph at the label's font size. That size is kept apart from the node's scale, which is the game's to set.
class GlyphSprite : public Sprite {
public:
    GlyphSprite(Texture* page, const Rect& rect, float zoom) : zoom_(zoom) {
        setPicture(page, FrameShape::untrimmed(rect));
        setContentSize(rect.size() * zoom);
    }

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        // The zoom acts on the picture before the node's transform, and so matches the content
        // size, which the constructor has already multiplied by it.
        Sprite::draw(renderer, {state.transform * Transform{.a = zoom_, .d = zoom_}, state.color});
    }

private:
    float zoom_ = 1;
};

/// The characters from `begin` up to `end`.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without the spaces at a wrapped end.
    float width = 0;
};

/// Measures and breaks one text, in the font's own points.
class Typesetter {
public:
    Typesetter(const BitmapFont& font, std::string_view text) : font_(font), text_(utf8ToUtf16(text)) {}

    const BitmapFont::Glyph* glyphAt(std::size_t index) const { return font_.glyph(text_[index]); }

    /// How far the pen moves from this character to the next of its line.
    float advanceAt(std::size_t index, std::size_t lineEnd) const {
        const BitmapFont::Glyph* glyph = glyphAt(index);
        if (!glyph) return 0;
        // The last character of a line has no neighbour to kern with, even when the text goes on
        // below.
        return glyph->advance + (index + 1 < lineEnd ? font_.kerning(text_[index], text_[index + 1]) : 0);
    }

    std::vector<Line> breakLines(float wrapWidth) const {
        std::vector<Line> lines;
        // `<=` gives a text that ends in a line break its empty last line: "a\n" yields 0 to 1 and
        // 2 to 2. The increment steps over the break itself. Even an empty text yields one line.
        for (std::size_t begin = 0; begin <= text_.size(); ++begin) {
            const std::size_t paragraphEnd = std::min(text_.find(u'\n', begin), text_.size());
            do {
                const std::size_t end = wrapWidth > 0 ? wrapPoint(begin, paragraphEnd, wrapWidth) : paragraphEnd;
                // Spaces at a wrapped end stay in the line and get sprites, but don't count
                // towards its width. Those at the end of a paragraph do count.
                lines.push_back({begin, end, measure(begin, end < paragraphEnd ? trimmed(begin, end) : end)});
                begin = end;
            } while (begin < paragraphEnd);
        }
        return lines;
    }

private:
    /// After the last space that fits; inside a word only when that word alone is too wide.
    std::size_t wrapPoint(std::size_t begin, std::size_t end, float wrapWidth) const {
        std::size_t wordStart = begin;
        float width = 0;
        // Take "ab cd" with 10 for each character and a limit of 35. The space brings the width to
        // 30 and sets `wordStart` to 3; "c" makes it 40, so the break falls at 3. A space itself
        // never causes a break.
        for (std::size_t index = begin; index < end; ++index) {
            width += advanceAt(index, end);
            if (text_[index] == u' ') {
                wordStart = index + 1;
            } else if (width > wrapWidth && index > begin) {
                // `index > begin` above leaves at least one character on each line; without it, a
                // glyph wider than the limit would keep `breakLines` from moving on.
                return wordStart > begin ? wordStart : index;
            }
        }
        return end;
    }

    std::size_t trimmed(std::size_t begin, std::size_t end) const {
        while (end > begin && text_[end - 1] == u' ') --end;
        return end;
    }

    float measure(std::size_t begin, std::size_t end) const {
        float width = 0;
        for (std::size_t index = begin; index < end; ++index) width += advanceAt(index, end);
        return width;
    }

    const BitmapFont& font_;
    std::u16string text_;
};

float indentOf(TextAlignment alignment, float spareWidth) {
    if (alignment == TextAlignment::Left) return 0;
    return alignment == TextAlignment::Center ? spareWidth / 2 : spareWidth;
}

}  // namespace

BitmapLabel* BitmapLabel::create(std::string_view text, std::string_view fontPath) {
    BitmapFont* font = BitmapFontCache::shared().load(fontPath);
    if (!font) return nullptr;
    auto* label = makeAutoreleased<BitmapLabel>(font);
    label->setString(text);
    return label;
}

float FitGroup::shrink() const {
    float shrink = 1;
    // Starts from 1, so an empty group, or one whose texts all fit, does not shrink.
    for (const BitmapLabel* member : members_) shrink = std::min(shrink, member->ownShrink_);
    return shrink;
}

void FitGroup::refit() {
    const float shared = shrink();
    for (BitmapLabel* member : members_) {
        // Calls `layOut` rather than `rebuildGlyphs`, which would come back here.
        if (member->placedShrink_ != shared) member->layOut();
    }
}

BitmapLabel::BitmapLabel(BitmapFont* font) : font_(font) {
    setCascade(true);
}

/// The others keep their size: a list goes as a whole.
BitmapLabel::~BitmapLabel() {
    // The group holds plain pointers, so a label must take itself out before it is gone.
    if (fitGroup_) std::erase(fitGroup_->members_, this);
}

void BitmapLabel::setFitGroup(std::shared_ptr<FitGroup> group) {
    if (group == fitGroup_) return;
    // `left` keeps the old group alive through its refit, even if this label was its last owner.
    if (const std::shared_ptr<FitGroup> left = std::exchange(fitGroup_, std::move(group))) {
        std::erase(left->members_, this);
        left->refit();
    }
    // Joins before the rebuild, so that the new group's share takes this label into account.
    if (fitGroup_) fitGroup_->members_.push_back(this);
    rebuildGlyphs();
}

void BitmapLabel::setStyle(const Style& style) {
    style_ = style;
    rebuildGlyphs();
}

void BitmapLabel::show(std::string_view text, bool wraps) {
    // `storeText` stands first so that it runs whatever the other tests would say.
    if (!storeText(text) && wraps == wraps_ && hasAllGlyphs()) return;
    wraps_ = wraps;
    rebuildGlyphs();
}

bool BitmapLabel::hasAllGlyphs() const {
    // `glyphs_` holds references, so a glyph removed from the label still exists and can be asked
    // for its parent.
    return std::ranges::all_of(glyphs_, [this](const Node* glyph) { return glyph->getParent() == this; });
}

void BitmapLabel::rebuildGlyphs() {
    // Must come before the refit, which reads the `ownShrink_` set here.
    layOut();
    if (fitGroup_) fitGroup_->refit();
}

void BitmapLabel::layOut() {
    for (Node* glyph : glyphs_) removeChild(glyph);
    glyphs_.clear();
    // Reset before the early return, so that an emptied label no longer holds its group down.
    ownShrink_ = 1;
    placedShrink_ = fitGroup_ ? fitGroup_->shrink() : 1;
    if (!font_ || getString().empty()) return setContentSize({});

    const float lineHeight = font_->lineHeight();
    const float fontZoom = style_.fontSize > 0 ? style_.fontSize / lineHeight : 1;
    const Typesetter text(*font_, getString());
    // The wrap width is in the label's points and the typesetter works in the font's. At size 24
    // with a line height of 32 the zoom is 0.75, so a width of 300 becomes 400.
    const std::vector<Line> lines = text.breakLines(wraps_ ? style_.wrapWidth / fontZoom : 0);
    const Size size{std::ranges::max(lines, {}, &Line::width).width, lineHeight * static_cast<float>(lines.size())};
    // A line of 400 font points at zoom 0.75 is 300 wide; a limit of 150 gives a share of 0.5.
    if (style_.fitWidth > 0 && size.width * fontZoom > style_.fitWidth)
        ownShrink_ = style_.fitWidth / (size.width * fontZoom);
    if (style_.fitHeight > 0 && size.height * fontZoom > style_.fitHeight)
        ownShrink_ = std::min(ownShrink_, style_.fitHeight / (size.height * fontZoom));
    // Asked again now that `ownShrink_` is known, since the group's minimum includes this label.
    placedShrink_ = fitGroup_ ? fitGroup_->shrink() : ownShrink_;
    const float zoom = fontZoom * placedShrink_;

    Vec2 pen{0, size.height};
    for (const Line& line : lines) {
        pen.x = indentOf(style_.alignment, size.width - line.width);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const BitmapFont::Glyph* glyph = text.glyphAt(index);
            if (!glyph) continue;
            // Glyph offsets run down from the top of the line while the pen's y runs up, hence the
            // minus below. With offset (2, 4), size 10 by 20 and the pen at (0, 32), the centre is
            // (7, 14) and lands at (7, 18) before the zoom.
            const Vec2 center = Rect::at(glyph->offset, glyph->rect.size()).center();
            Node* sprite = glyphs_.emplace_back(makeAutoreleased<GlyphSprite>(font_->page(), glyph->rect, zoom));
            sprite->setPosition(Vec2{pen.x + center.x, pen.y - center.y} * zoom);
            addChild(sprite, 0, static_cast<int>(index));
            pen.x += text.advanceAt(index, line.end);
        }
        pen.y -= lineHeight;
    }
    setContentSize(size * zoom);
}

}  // namespace lanehold
