/*
 * Loads the game's texts from UTF-16 files into one shared table and looks them up as UTF-8.
 * Loading reads the list file, then each named file in order: bytes become code units, units
 * become lines, and addLine cuts a line into key and value. Keys lose a leading "$" both when
 * stored and when asked for, so either spelling finds the text. The formatting helpers below keep
 * no state and work without loaded texts.
 */
#include "game/core/Translation.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Unicode.h"
#include "game/core/Utility.h"
#include "object/StringHelpers.h"
#include "object/TextAlgorithms.h"
#include "object/VFileSystemEngine.h"

namespace lanehold {
namespace {

Translation g_Translation;

template <class Char>
std::vector<std::basic_string<Char>> splitLines(std::basic_string<Char> text) {
    const Char lineFeed = '\n';
    // Dropping every carriage return first lets files with either line ending split at the line
    // feed alone.
    std::erase(text, '\r');
    return oo::splitText<Char>(text, {&lineFeed, 1}, oo::EmptyPieces::Drop);
}

/// The little-endian code units between the byte-order mark and the first zero.
std::u16string decodeUnits(std::string_view bytes) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The low byte comes first: bytes 41 30 make 0x3041. An odd last byte is ignored by the
        // loop's condition.
        const auto unit =
            static_cast<char16_t>(static_cast<oo::Byte>(bytes[i]) | static_cast<oo::Byte>(bytes[i + 1]) << 8);
        if (unit == 0) break;
        units.push_back(unit);
    }
    // The first unit is dropped unseen as the byte-order mark, so a file without one would lose
    // its first character.
    return units.erase(0, 1);
}

std::string_view withoutDollar(std::string_view key) {
    return key.substr(key.starts_with('$') ? 1 : 0);
}

std::string readKey(std::u16string_view units) {
    // Each unit is narrowed to a single char, so keys have to be plain ASCII to be found again.
    const std::string narrowed(units.begin(), units.end());
    const std::string_view key = oo::beforeZero(withoutDollar(narrowed));
    const std::string_view trimmed = oo::trimText(key, ' ');
    // A key made only of spaces is kept as it is instead of becoming empty.
    return std::string(trimmed.empty() ? key : trimmed);
}

std::string readValue(std::u16string_view units) {
    // Spaces go before quotes, so those inside the quotes survive as part of the text.
    const std::u16string_view bare = oo::trimText(oo::trimText(units, u' '), u'"');
    return utf16ToUtf8(oo::replaceText<char16_t>(bare, u"\\n", u"\n"));
}

}  // namespace

Translation* Translation::shared() {
    return &g_Translation;
}

void Translation::initLanguage() {
    constexpr int kCodePage = 936;
    const std::string path = files::fullPath("language");
    std::printf("language path = %s\n", path.c_str());
    shared()->initLanguage(path, kCodePage, false);
    std::printf("init language done");
}

void Translation::initLanguage(const std::string& path, int /*codePage*/, bool /*flag*/) {
    texts_.clear();
    VFileSystemEngine fileSystem;
    for (const std::string& name : splitLines(readTxtFile(path + "/AllFile.lst"))) {
        for (const std::u16string& line : splitLines(decodeUnits(fileSystem.readFile(path + "/" + name))))
            addLine(line);
    }
}

void Translation::addLine(std::u16string_view line) {
    const auto pieces = oo::splitText<char16_t>(line, u"=", oo::EmptyPieces::Keep);
    // Only the piece between the first and second "=" is the value: "a=b=c" stores "b" under "a".
    // An empty value is skipped and leaves an earlier text in place.
    if (pieces.size() < 2) return;
    std::string text = readValue(pieces[1]);
    if (!text.empty()) texts_[readKey(pieces[0])] = std::move(text);
}

const std::string& Translation::localString(std::string_view key) const {
    static const std::string absent;
    const auto found = key.empty() ? texts_.end() : texts_.find(withoutDollar(key));
    return found == texts_.end() ? absent : found->second;
}

std::string Translation::formatString(const std::string& format, const std::string& first) {
    return oo::uString::replace(format, "{1}", first);
}

std::string Translation::formatString(const std::string& format, const std::string& first, const std::string& second) {
    // The second pass also searches what the first put in: "{1}" with "a{2}" and "b" gives "ab".
    return oo::uString::replace(formatString(format, first), "{2}", second);
}

std::string Translation::intToString(int value) {
    return std::to_string(value);
}

void Translation::intToString(std::string& out, int value) {
    out = intToString(value);
}

void Translation::realToString(std::string& out, float value, int digits) {
    constexpr int kMaxDigits = 4;
    if (digits < -1) return;
    // Counts above four fall to the default case. Zero digits cut 2.9 to "2", while one digit
    // rounds 2.96 to "3.0".
    switch (std::min(digits, kMaxDigits)) {
        case -1: out = formatText("%f", value); break;
        case 0: out = intToString(static_cast<int>(value)); break;
        case 1: out = formatText("%0.1f", value); break;
        case 2: out = formatText("%0.2f", value); break;
        case 3: out = formatText("%0.3f", value); break;
        default: out = formatText("%0.4f", value); break;
    }
}

std::wstring Translation::w_replace(const std::wstring& text, const std::wstring& olds, const std::wstring& news) {
    assert(!olds.empty());
    return oo::replaceText<wchar_t>(text, olds, news);
}

std::vector<std::wstring> Translation::w_split(const std::wstring& text, const std::wstring& delimiters) {
    return oo::splitText<wchar_t>(text, delimiters, oo::EmptyPieces::Drop);
}

}  // namespace lanehold
