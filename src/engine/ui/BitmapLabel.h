#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/NonCopyable.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"

namespace lanehold {

class BitmapFont;
class BitmapLabel;

/// Labels that shrink together, such as the lines of one list: when one text is too wide for its label, all of them
/// are drawn as much smaller as that one must be, so that they keep one size.
class FitGroup : NonCopyable {
public:
    /// The share of its font size that every member is drawn at: the smallest that any member needs.
    float shrink() const;

private:
    friend class BitmapLabel;
    /// Lays out again the members that are not drawn at the group's share.
    void refit();

    std::vector<BitmapLabel*> members_;
};

/// Text in a bitmap font. Every glyph, spaces included, is a child sprite tagged with its position in the text in
/// UTF-16 units; a line break, or a character that the font lacks, takes a position and has no child. A new text makes
/// new glyphs. The label's colour and opacity multiply into them.
class BitmapLabel : public Label {
public:
    /// How a label sets its text: alignment, size, and how it breaks or shrinks to fit.
    struct Style {
        TextAlignment alignment = TextAlignment::Left;
        /// The height of a line; 0 is the font's own.
        float fontSize = 0;
        /// Lines break between words to stay this narrow; 0 breaks them only where the text does.
        float wrapWidth = 0;
        /// A wider text is drawn smaller, so that it fits; 0 for no limit.
        float fitWidth = 0;
        /// The same for a text of more lines than this height holds.
        float fitHeight = 0;
    };

    /// Null when the font cannot be read.
    static BitmapLabel* create(std::string_view text, std::string_view fontPath);
    /// Without a font the label keeps its text and shows nothing.
    explicit BitmapLabel(BitmapFont* font);
    ~BitmapLabel() override;

    /// The same text again costs nothing, unless glyphs were removed: then it brings them back.
    void setString(std::string_view text) override { show(text, true); }
    /// As `setString`, but this text breaks only at its own line breaks.
    void setUnwrappedString(std::string_view text) { show(text, false); }

    void setStyle(const Style& style);
    const Style& getStyle() const { return style_; }
    BitmapFont* getFont() const { return font_; }

    /// Joins the label to a group that shrinks together; null leaves its group.
    void setFitGroup(std::shared_ptr<FitGroup> group);
    /// The share of its font size that the label's own text needs to fit: 1 when it fits as it is.
    float getOwnShrink() const { return ownShrink_; }

private:
    friend class FitGroup;

    void show(std::string_view text, bool wraps);
    bool hasAllGlyphs() const;
    void rebuildGlyphs();
    /// Makes the glyphs at the share of its size that the label, or its group, needs.
    void layOut();

    ObjRef<BitmapFont> font_;
    std::vector<ObjRef<Node>> glyphs_;
    Style style_;
    bool wraps_ = true;
    std::shared_ptr<FitGroup> fitGroup_;
    float ownShrink_ = 1;
    float placedShrink_ = 1;
};

}  // namespace lanehold
