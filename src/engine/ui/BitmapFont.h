#pragma once

#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/base/Cache.h"
#include "engine/render/Texture.h"

namespace lanehold {

/// The glyphs of a ".fnt" file and the page they lie on. All measures are in points.
class BitmapFont : public Ref {
public:
    /// Where a letter lies on the page, and how it sits on the line.
    struct Glyph {
        /// From the page's top-left.
        Rect rect;
        /// From the pen, at the top of the line, to the glyph's top-left; y down.
        Vec2 offset;
        float advance = 0;
    };

    /// Null, after a log line, when the file or its page is missing or malformed.
    static BitmapFont* create(std::string_view path) { return makeAutoreleased<BitmapFont>(path); }
    bool init(std::string_view path);

    /// Null for a character that the font lacks.
    const Glyph* glyph(char16_t character) const;
    float kerning(char16_t first, char16_t second) const;
    float lineHeight() const { return lineHeight_; }
    Texture* page() const { return page_; }

private:
    bool readLine(std::string_view line, std::string_view path);

    std::unordered_map<char16_t, Glyph> glyphs_;
    std::map<std::pair<char16_t, char16_t>, float> kernings_;
    ObjRef<Texture> page_;
    float lineHeight_ = 0;
};

/// Bitmap fonts by their full path.
class BitmapFontCache : public Cache<BitmapFont> {
public:
    static BitmapFontCache& shared();

    /// The cached font, read first if need be.
    BitmapFont* load(std::string_view path);

private:
    BitmapFontCache();
};

}  // namespace lanehold
