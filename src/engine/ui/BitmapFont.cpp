/*
 * Reads a font file line by line into glyph and kerning tables, and caches fonts by full path.
 * `init` cuts the text into lines, `readLine` acts on the keyword, and `FontLine` fetches the
 * values and notes any that is missing or malformed. One such line makes the whole font fail.
 */
#include "engine/ui/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace lanehold {
namespace {

/// One line of a font file: a keyword, then `name=value` pairs. It remembers whether all that was asked of it was
/// there.
class FontLine {
public:
    // Keeps only a view, so the file's text must outlive the line.
    explicit FontLine(std::string_view line) : line_(line) {}

    std::string_view keyword() const { return line_.substr(0, line_.find(' ')); }
    bool isSound() const { return sound_; }

    float number(std::string_view name) {
        const std::string_view value = after(name);
        float number = 0;
        const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
        // Once false, `sound_` stays false, and later reads of this line return 0 even for good
        // values. The finite check is needed because `from_chars` accepts "inf" and "nan".
        sound_ = sound_ && result.ec == std::errc{} && std::isfinite(number);
        return sound_ ? number : 0;
    }

    /// Nothing for a character that takes more than one UTF-16 unit.
    std::optional<char16_t> character(std::string_view name) {
        const float code = number(name);
        // The range is checked before the cast. An id of 65536 gives nothing but leaves the line
        // sound, so the font loads without that glyph; a missing id makes the line unsound.
        if (code < 0 || code > std::numeric_limits<char16_t>::max()) return std::nullopt;
        return static_cast<char16_t>(code);
    }

    std::string_view quoted(std::string_view name) {
        const std::string_view value = after(name);
        // Searches from 1 to pass the opening quote.
        const std::size_t end = value.find('"', 1);
        sound_ = sound_ && value.starts_with('"') && end != std::string_view::npos;
        return sound_ ? value.substr(1, end - 1) : std::string_view{};
    }

private:
    std::string_view after(std::string_view name) const {
        // The leading space and the equals sign make the whole name match: " x=" finds neither
        // "xoffset=" nor "max=". The result runs on to the end of the line, and the callers stop
        // where their value ends.
        const std::string label = formatText(" %.*s=", static_cast<int>(name.size()), name.data());
        const std::size_t start = line_.find(label);
        return start == std::string_view::npos ? std::string_view{} : line_.substr(start + label.size());
    }

    std::string_view line_;
    bool sound_ = true;
};

// Returns false so that a caller can log and fail in one statement.
bool refuse(std::string_view path, const std::string& reason) {
    logLine("Cannot read font %s: %s", std::string(path).c_str(), reason.c_str());
    return false;
}

}  // namespace

bool BitmapFont::init(std::string_view path) {
    const std::optional<std::string> file = files::read(path);
    if (!file) return refuse(path, "it is missing");

    std::string_view rest = *file;
    for (int number = 1; !rest.empty(); ++number) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        if (!readLine(line, path)) return refuse(path, formatText("line %d is wrong", number));
        // The extra 1 drops the line break. A last line without one has nothing more to drop,
        // hence the minimum: with "ab" left, 2 is removed, not 3.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    // Tested after the last line, since the two may come in any order. `BitmapLabel` divides by
    // the line height, so it must not be 0.
    return (page_ && lineHeight_ > 0) || refuse(path, "it has no page or no line height");
}

bool BitmapFont::readLine(std::string_view text, std::string_view path) {
    FontLine line(text);
    if (line.keyword() == "common") {
        lineHeight_ = line.number("lineHeight");
    } else if (line.keyword() == "page") {
        page_ = TextureCache::shared().load(files::pathRelativeToFile(line.quoted("file"), path));
        return page_ != nullptr;
    } else if (line.keyword() == "char") {
        const Glyph glyph{{line.number("x"), line.number("y"), line.number("width"), line.number("height")},
                          {line.number("xoffset"), line.number("yoffset")},
                          line.number("xadvance")};
        if (const auto character = line.character("id")) glyphs_[*character] = glyph;
    } else if (line.keyword() == "kerning") {
        const auto first = line.character("first");
        const auto second = line.character("second");
        if (first && second) kernings_[{*first, *second}] = line.number("amount");
    }
    // A line with another keyword, or an empty one, is asked for no value, stays sound and is
    // passed over.
    return line.isSound();
}

const BitmapFont::Glyph* BitmapFont::glyph(char16_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char16_t first, char16_t second) const {
    // The order of the pair counts: "AV" and "VA" are separate entries.
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

BitmapFontCache::BitmapFontCache() {
    Director::shared().onShutDown([this] { clear(); });
}

BitmapFontCache& BitmapFontCache::shared() {
    // Never deleted, so the `this` held by the shutdown callback stays valid, and no destructor
    // runs during static destruction.
    static auto& cache = *new BitmapFontCache;
    return cache;
}

BitmapFont* BitmapFontCache::load(std::string_view path) {
    const std::string fullPath = files::fullPath(path);
    BitmapFont* known = find(fullPath);
    return known ? known : add(fullPath, BitmapFont::create(path));
}

}  // namespace lanehold
