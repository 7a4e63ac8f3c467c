/*
 * Converts between UTF-8 and UTF-16 by way of whole code points, with `takeUtf8` and `appendUtf8`
 * handling the bytes. Malformed input never stops a conversion: unpaired surrogates and bytes that
 * start no valid character are left out without a report, and the rest goes on.
 */
#include "engine/io/Unicode.h"

#include <array>
#include <bit>
#include <optional>

namespace lanehold {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kAfterSurrogates = 0xE000;
constexpr char32_t kBeyondBasicPlane = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
/// By the number of continuation bytes.
constexpr std::array<char32_t, 4> kLeastCodePoint{0, 0x80, 0x800, kBeyondBasicPlane};

constexpr bool isSurrogate(char32_t code) {
    return code >= kHighSurrogates && code < kAfterSurrogates;
}

// The last entry of `kLeastCodePoint` not above `code` gives the number of continuation bytes.
// U+00E9 takes one: 0xC0 | 3 is 0xC3, then 0x80 | 0x29 is 0xA9.
void appendUtf8(std::string& text, char32_t code) {
    constexpr std::array<char32_t, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
    int tail = 3;
    while (code < kLeastCodePoint[tail]) --tail;
    text += static_cast<char>(kLeadMarks[tail] | code >> (6 * tail));
    while (tail-- > 0) text += static_cast<char>(0x80 | ((code >> (6 * tail)) & 0x3F));
}

/// Takes one character, or one byte that starts none, off the front of `text`.
std::optional<char32_t> takeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead goes for now, so that after a failure the bytes behind it are tried as starts
    // of their own.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits count the whole sequence: 0xE2 has three, so two bytes follow. A stray
    // continuation byte has one, hence a `tail` of 0.
    const auto tail = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (tail == 0 || tail > 3 || tail > text.size()) return std::nullopt;
    char32_t code = lead & (0x3F >> tail);
    for (const char byte : text.substr(0, tail)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    // Also refuses a character spelled with more bytes than it needs, such as 0xC0 0x80 for 0.
    if (code < kLeastCodePoint[tail] || code > kLastCodePoint || isSurrogate(code)) return std::nullopt;
    text.remove_prefix(tail);
    return code;
}

}  // namespace

std::string utf16ToUtf8(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if (!isSurrogate(unit)) {
            appendUtf8(result, unit);
        } else if (unit < kLowSurrogates && isSurrogate(next) && next >= kLowSurrogates) {
            // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            appendUtf8(result, kBeyondBasicPlane + ((unit - kHighSurrogates) << 10) + (next - kLowSurrogates));
            ++i;
        }
    }
    return result;
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string result;
    while (!text.empty()) {
        const std::optional<char32_t> code = takeUtf8(text);
        if (!code) continue;
        if (*code < kBeyondBasicPlane) {
            result += static_cast<char16_t>(*code);
        } else {
            result += static_cast<char16_t>(kHighSurrogates + ((*code - kBeyondBasicPlane) >> 10));
            // The low ten bits of 0x10000 are clear, so nothing need be subtracted here.
            result += static_cast<char16_t>(kLowSurrogates + (*code & 0x3FF));
        }
    }
    return result;
}

}  // namespace lanehold
