/*
 * Turns the sources below the content folder's layouts, tables and text folders into game files,
 * with one folder walk per kind. Layouts and tables pass through the same check and are put out
 * byte for byte, while language files are rebuilt line by line as UTF-16. Each result goes to the
 * Output together with the source it came from, and a broken source is reported through stop with
 * its place.
 */
#include "Texts.h"

#include <glib.h>

#include <algorithm>

#include "Lua.h"

namespace lanehold::bake {
namespace {

std::string readChecked(const fs::path& file) {
    std::string text = readFile(file);
    if (text.starts_with("\xef\xbb\xbf")) stop({file}, "begins with a byte-order mark");
    if (file.extension() == ".lua") Lua().load(text, file);
    return text;
}

std::string inUtf16(const std::string& line, const Place& place) {
    glong count = 0;
    gunichar2* units = g_utf8_to_utf16(line.c_str(), -1, nullptr, &count, nullptr);
    if (!units) stop(place, "this is not UTF-8");
    std::string bytes;
    // The low byte goes first: é, U+00E9, becomes E9 00. The count is of units, so a character
    // above U+FFFF adds two of them, four bytes.
    for (glong i = 0; i < count; ++i) bytes += {static_cast<char>(units[i]), static_cast<char>(units[i] >> 8)};
    g_free(units);
    return bytes;
}

}  // namespace

void bakeLayouts(const fs::path& content, Output& output) {
    const fs::path folder = content / "layouts";
    for (const fs::path& file : filesBelow(folder, ".lua")) {
        output.put({file}, "ccb" / file.lexically_relative(folder).replace_extension(".ccbi"), readChecked(file));
    }
}

void bakeTables(const fs::path& content, Output& output) {
    const fs::path folder = content / "tables";
    for (const fs::path& file : filesBelow(folder)) {
        output.put({file}, file.lexically_relative(folder), readChecked(file));
    }
}

void bakeLanguage(const fs::path& content, Output& output) {
    const fs::path folder = content / "text";
    std::string list;
    for (const fs::path& file : filesBelow(folder, ".txt")) {
        // The mark for low byte first, matching inUtf16. As readChecked refuses a source with a
        // mark, the result has just this one.
        std::string bytes = "\xff\xfe";
        Place place{file, 0};
        for (const std::string& line : linesOf(readChecked(file))) {
            ++place.line;
            // Skipped lines have been counted already, so an error names the line as an editor
            // shows it.
            if (wordsOf(line).empty() || line.starts_with('#')) continue;
            if (std::ranges::count(line, '=') != 1) stop(place, "expected key = text, with no second \"=\"");
            bytes += inUtf16(line + '\n', place);
        }
        const fs::path name = file.lexically_relative(folder);
        output.put(place, "language" / name, bytes);
        list += name.string() + '\n';
    }
    output.put({folder}, "language/AllFile.lst", list);
}

}  // namespace lanehold::bake
