/*
 * Reads an atlas file into named sprite frames. The loop in init cuts the text into lines and
 * words with the small take helpers, which shorten the view they are given, and passes region
 * lines to addRegion with the latest page. The first line that cannot be used ends the load with a
 * log entry.
 */
#include "engine/skeleton/Atlas.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace lanehold {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Cuts off and returns what stands before the first of the separators.
std::string_view takeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view taken = text.substr(0, text.find_first_of(separators));
    // The separator is dropped too, unless the text ended without one. From "12 34", "12" is
    // returned and "34" remains.
    text.remove_prefix(taken.size() < text.size() ? taken.size() + 1 : taken.size());
    return taken;
}

std::string_view takeWord(std::string_view& line) {
    const std::string_view word = takeUntil(line, kBlanks);
    // Trimming the remainder lets several blanks stand between two words.
    line = trimmed(line);
    return word;
}

bool takeNumber(std::string_view& line, float& number) {
    const std::string_view word = takeWord(line);
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be a number, so "12px" fails, as does a missing word. The parser accepts
    // "inf" and "nan", hence the check for finite values.
    return error == std::errc{} && end == word.end() && std::isfinite(number);
}

}  // namespace

bool Atlas::init(const std::string& path) {
    const std::optional<std::string> text = files::read(path);
    if (!text) {
        logLine("cannot read atlas %s", path.c_str());
        return false;
    }

    // Stays null until the first page line, so a region before it is refused.
    Texture* page = nullptr;
    std::string_view rest = *text;
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        std::string_view line = trimmed(takeUntil(rest, "\n"));
        if (line.empty() || line.front() == '#') continue;

        const std::string_view keyword = takeWord(line);
        if (keyword == "page") {
            // The file name is all that remains of the line, so it may contain blanks.
            page = TextureCache::shared().load(files::pathRelativeToFile(line, path));
            if (page) continue;
        } else if (keyword == "region" && page && addRegion(page, line)) {
            continue;
        }
        logLine("cannot use line %d of atlas %s", lineNumber, path.c_str());
        return false;
    }
    return true;
}

SpriteFrame* Atlas::findRegion(std::string_view name) const {
    return regions_.find(name);
}

bool Atlas::addRegion(Texture* page, std::string_view fields) {
    Rect rect;
    Vec2 trim;
    Size original;
    for (float* number :
         {&rect.x, &rect.y, &rect.width, &rect.height, &trim.x, &trim.y, &original.width, &original.height}) {
        if (!takeNumber(fields, *number)) return false;
    }
    const std::string_view rotated = takeWord(fields);
    // What follows the flag is the name, blanks included, and it must not be empty.
    if ((rotated != "0" && rotated != "1") || fields.empty()) return false;
    // The original size must be positive because RegionAttachment divides by it. A trimmed size of
    // zero is accepted.
    if (rect.width < 0 || rect.height < 0 || original.width <= 0 || original.height <= 0) return false;

    // The frame's offset runs from the original's centre to the trimmed picture's centre. A 20 by
    // 30 picture trimmed at (10, 5) in a 100 by 50 original has its centre at (20, 20) against
    // (50, 25), which gives (-30, -5).
    const Vec2 offset = Rect::at(trim, rect.size()).center() - Rect::at({}, original).center();
    regions_.add(std::string(fields), SpriteFrame::create(page, {rect, rotated == "1", offset, original}));
    return true;
}

}  // namespace lanehold
