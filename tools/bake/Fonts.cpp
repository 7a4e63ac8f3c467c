/*
 * Reads font recipes from a Lua file and renders a recipe into glyph pictures with a text
 * description of their metrics. `renderFont` opens a Typeface, in which FreeType draws the glyphs
 * and HarfBuzz measures advances and kerning from the same face at the same scale. Coverage turns
 * a glyph into pixels, and `draw` combines three of them into one picture. The description is
 * finished later through `describe`, because glyph positions are known only once a page is laid
 * out. Each `renderFont` call has its own Typeface and FreeType library, so fonts can be rendered
 * in parallel.
 */
#include "Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <glib.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Lua.h"

namespace lanehold::bake {
namespace {

/// FreeType and HarfBuzz count in 64ths of a pixel.
constexpr double kUnitsPerPoint = 64.0 * kDensity;
/// A font that names no line height gets this many times its size.
constexpr double kLineHeightBySize = 1.25;
/// The height of a capital letter, as a share of the size.
constexpr double kCapitalShare = 0.72;
/// Glyphs stand apart by the bold weight and this share of the outline.
constexpr double kOutlineSpacing = 0.4;

long inUnits(double points) {
    return std::lround(points * kUnitsPerPoint);
}

/// How much of each pixel a glyph covers, y down from its baseline.
class Coverage {
public:
    /// Takes over `glyph`.
    explicit Coverage(FT_Glyph glyph) : glyph_(glyph) {
        // The final 1 destroys the outline glyph once the bitmap has taken its place, so there is
        // a single glyph to free at the end.
        FT_Glyph_To_Bitmap(&glyph_, FT_RENDER_MODE_NORMAL, nullptr, 1);
    }
    ~Coverage() { FT_Done_Glyph(glyph_); }
    Coverage(const Coverage&) = delete;
    Coverage& operator=(const Coverage&) = delete;

    // FreeType's `top` counts upwards from the baseline, so it is negated: a glyph reaching 20
    // pixels up starts at y -20.
    Area area() const { return {image().left, -image().top, int(image().bitmap.width), int(image().bitmap.rows)}; }

    int at(int x, int y) const {
        const Area own = area();
        x -= own.x;
        y -= own.y;
        // Points outside the bitmap count as empty, so `draw` can ask glyphs of different extents
        // about the same pixel.
        if (x < 0 || y < 0 || x >= own.width || y >= own.height) return 0;
        return image().bitmap.buffer[y * image().bitmap.pitch + x];
    }

private:
    const FT_BitmapGlyphRec& image() const { return *reinterpret_cast<FT_BitmapGlyph>(glyph_); }

    FT_Glyph glyph_;
};

/// A face at one size.
class Typeface {
public:
    // `recipe` is kept by reference and must outlive the Typeface.
    explicit Typeface(const FontRecipe& recipe) : recipe_(recipe) {
        if (FT_Init_FreeType(&library_) || FT_New_Face(library_, recipe.face.c_str(), 0, &face_)) {
            stop(recipe.source, "cannot open the face " + recipe.face);
        }
        // A width of 0 copies the height and a resolution of 0 means 72 dpi, so a point of
        // FreeType's is one pixel here.
        FT_Set_Char_Size(face_, 0, inUnits(recipe.size), 0, 0);
        hb_blob_t* blob = hb_blob_create_from_file(recipe.face.c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        shaper_ = hb_font_create(face);
        hb_font_set_scale(shaper_, inUnits(recipe.size), inUnits(recipe.size));
        // The font holds the face and the face holds the blob, so only our own references are
        // dropped here.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }

    ~Typeface() {
        hb_buffer_destroy(pair_);
        hb_font_destroy(shaper_);
        // Closing the library also frees the face opened from it.
        FT_Done_FreeType(library_);
    }

    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

    double advance(char32_t character) const {
        return hb_font_get_glyph_h_advance(shaper_, FT_Get_Char_Index(face_, character)) / kUnitsPerPoint;
    }

    /// FreeType reads only old-style kerning tables, which these faces lack, so the pair is shaped.
    double kerning(char32_t first, char32_t second) {
        // Ligatures are off so that a pair such as f and i stays two glyphs, each with its own
        // advance.
        static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
        const std::uint32_t text[] = {first, second};
        // Clearing also resets direction and script, so they are set again for each pair.
        hb_buffer_clear_contents(pair_);
        hb_buffer_add_utf32(pair_, text, 2, 0, 2);
        hb_buffer_set_direction(pair_, HB_DIRECTION_LTR);
        hb_buffer_set_script(pair_, HB_SCRIPT_LATIN);
        hb_shape(shaper_, pair_, &kNoLigatures, 1);
        if (hb_buffer_get_length(pair_) != 2) return 0;
        // Kerning is what shaping adds to the first glyph's advance: 9.5 when shaped against 10
        // alone gives -0.5.
        return hb_buffer_get_glyph_positions(pair_, nullptr)[0].x_advance / kUnitsPerPoint - advance(first);
    }

    Image draw(char32_t character) const {
        // `fill` is a band that thickens the letter by half the bold weight, and `border` one that
        // reaches further by the outline. With a radius of 0 the band is the glyph itself, which
        // is why `fill` counts only when bold is above 0.
        const Coverage letter(outlineOf(character, 0));
        const Coverage fill(outlineOf(character, recipe_.bold / 2));
        const Coverage border(outlineOf(character, recipe_.bold / 2 + recipe_.outline));
        const int shadow = static_cast<int>(recipe_.shadow * kDensity);
        Area area = border.area();
        area.height += shadow;

        Image image(area);
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                const int white = std::min(255, letter.at(x, y) + (recipe_.bold > 0 ? fill.at(x, y) : 0));
                int alpha = white;
                // The shadow is the border smeared straight down: a pixel takes the strongest
                // coverage found from its own row up to `shadow` rows above, so the area needs
                // that many more rows.
                for (int drop = 0; drop <= shadow; ++drop) alpha = std::max(alpha, border.at(x, y - drop));
                // With an outline, the white face fades into the ink by coverage: ink 55 at
                // coverage 51 gives 55 + 200 * 51 / 255 = 95. Without one, all pixels are white.
                const int lit = recipe_.outline > 0 ? white : 255;
                const auto mix = [&](int ink) { return static_cast<std::uint8_t>(ink + (255 - ink) * lit / 255); };
                // A pixel the letter touches becomes opaque, since its soft edge is already
                // blended into the ink.
                if (recipe_.outline > 0 && white > 0) alpha = 255;
                image.at(x - area.x, y - area.y) = {mix(recipe_.ink.r), mix(recipe_.ink.g), mix(recipe_.ink.b),
                                                    static_cast<std::uint8_t>(alpha)};
            }
        }
        return image.trimmed();
    }

private:
    /// The glyph itself, or with a radius the band of that reach along its contours.
    FT_Glyph outlineOf(char32_t character, double radius) const {
        FT_Glyph glyph = nullptr;
        if (FT_Load_Char(face_, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
            FT_Get_Glyph(face_->glyph, &glyph)) {
            stop(recipe_.source, "cannot read a glyph of " + recipe_.face);
        }
        if (radius <= 0) return glyph;
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library_, &stroker);
        FT_Stroker_Set(stroker, inUnits(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, stroker, 1);
        FT_Stroker_Done(stroker);
        return glyph;
    }

    const FontRecipe& recipe_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    hb_buffer_t* pair_ = hb_buffer_create();
};

std::u32string charactersOf(const FontRecipe& recipe, const Typeface& typeface) {
    if (!g_utf8_validate(recipe.characters.c_str(), -1, nullptr)) stop(recipe.source, "the characters are not UTF-8");
    std::u32string characters;
    for (const char* at = recipe.characters.c_str(); *at; at = g_utf8_next_char(at)) {
        characters += g_utf8_get_char(at);
        if (typeface.has(characters.back())) continue;
        stop(recipe.source, recipe.face + " lacks " + std::string(at, g_utf8_next_char(at) - at));
    }
    return characters;
}

std::string kerningLines(Typeface& typeface, const std::u32string& characters) {
    std::string lines;
    for (const char32_t first : characters) {
        // Every ordered pair is shaped, so 100 characters cost 10,000 calls. Pairs that round to
        // no pixel are left out.
        for (const char32_t second : characters) {
            const double pixels = std::round(typeface.kerning(first, second) * kDensity);
            if (pixels == 0) continue;
            lines += "kerning first=" + std::to_string(first) + " second=" + std::to_string(second) +
                     " amount=" + inPoints(pixels) + '\n';
        }
    }
    return lines;
}

}  // namespace

std::vector<FontRecipe> readFontRecipes(const fs::path& file) {
    std::vector<FontRecipe> recipes;
    if (!fs::exists(file)) return recipes;
    const std::string source = readFile(file);
    const Lua lua;
    lua.load(source, file);
    lua.call(0, 1, {file});
    if (!lua_istable(lua, -1)) stop({file}, "expected a table of fonts by name");

    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
        // The key must be known to be a string before `lua_tostring`, which would convert a number
        // in place and confuse `lua_next`.
        if (lua_type(lua, -2) != LUA_TSTRING || !lua_istable(lua, -1)) stop({file}, "expected name = { ... }");
        FontRecipe& font = recipes.emplace_back();
        font.name = lua_tostring(lua, -2);
        font.source = {file, 1 + static_cast<int>(std::ranges::count(source.substr(0, source.rfind(font.name)), '\n'))};
        font.face = lua.text("face");
        font.characters = lua.text("characters");
        font.size = lua.number("size");
        font.lineHeight = lua.number("lineHeight", std::round(font.size * kLineHeightBySize));
        font.bold = lua.number("bold");
        font.outline = lua.number("outline");
        font.shadow = lua.number("shadow");
        const auto ink = static_cast<std::uint32_t>(lua.number("ink"));
        // The ink is written as 0xRRGGBB: 0x203040 gives red 0x20, green 0x30 and blue 0x40.
        font.ink = {std::uint8_t(ink >> 16), std::uint8_t(ink >> 8), std::uint8_t(ink)};
        font.isOnBattlePage = lua.flag("battle");
        font.isScalable = lua.flag("scalable");
        if (font.size <= 0 && !font.isScalable) stop(font.source, font.name + " needs a size");
    }
    // Lua tables have no fixed order, so sorting by name keeps the result the same from run to
    // run.
    std::ranges::sort(recipes, {}, &FontRecipe::name);
    return recipes;
}

Bundle renderFont(const FontRecipe& recipe) {
    Typeface typeface(recipe);
    const std::u32string characters = charactersOf(recipe, typeface);
    // Capitals are centred in the line, and glyphs stand apart enough that no outline covers a neighbour.
    const double capitalHeight = recipe.size * kCapitalShare;
    // With size 20, line height 25 and shadow 1, capitals are 14.4 high and the base lies 19.2
    // points down before scaling and rounding. That leaves 4.8 above the capitals and 4.8 below
    // their shadow.
    const double base = std::round((recipe.lineHeight + capitalHeight - recipe.shadow) / 2 * kDensity);
    const double spacing = recipe.bold + recipe.outline * kOutlineSpacing;

    Bundle font{recipe.source, "fonts/" + recipe.name + ".fnt", {}, {}};
    std::vector<std::string> metrics;
    for (const char32_t character : characters) {
        // Pictures are named by code point in decimal, so A is 65. `metrics` keeps the same order,
        // which `describe` relies on.
        const Area area = font.pictures.emplace_back(std::to_string(character), typeface.draw(character)).area;
        metrics.push_back(" xoffset=" + inPoints(area.x + std::round(spacing / 2 * kDensity)) +
                          " yoffset=" + inPoints(base + area.y) +
                          " xadvance=" + inPoints(std::round((typeface.advance(character) + spacing) * kDensity)));
    }

    const std::string common = "common lineHeight=" + decimal(recipe.lineHeight) + " base=" + inPoints(base) + '\n';
    const std::string kerning = kerningLines(typeface, characters);
    // The lambda holds copies, as it runs after this function has returned. The bundle comes in as
    // an argument because it may have been moved since.
    font.describe = [=](const Bundle& glyphs, const Page& page, const std::string& pageName) {
        std::string text = common + "page file=\"" + pageName + "\"\n";
        for (std::size_t i = 0; i < metrics.size(); ++i) {
            const Area place = page.placeOf(glyphs.pictures[i]);
            text += "char id=" + glyphs.pictures[i].name + " x=" + inPoints(place.x) + " y=" + inPoints(place.y) +
                    " width=" + inPoints(place.width) + " height=" + inPoints(place.height) + metrics[i] + '\n';
        }
        return text + kerning;
    };
    return font;
}

}  // namespace lanehold::bake
