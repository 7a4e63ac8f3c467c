/*
 * Changes, cuts, formats and converts text, and spells numbers as text and back. The narrow
 * helpers lean on the shared templates for replacing and splitting, while the number parsers lean
 * on the C library, which stops at the first character that does not fit. Colours go through the
 * hexadecimal byte parser, and `fromDwordColor` writes exactly the form that `toDwordColor`
 * accepts.
 */
#include "object/StringHelpers.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "object/TextAlgorithms.h"

namespace oo {
namespace {

constexpr std::size_t kFormatCapacity = 4096;

/// Moves the 26 letters that begin at `from` to those that begin at `to`.
String changeCase(std::string_view text, char from, char to) {
    constexpr int kLetters = 26;
    constexpr int kLeadBit = 0x80;
    String result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const int byte = static_cast<Byte>(result[i]);
        if (byte & kLeadBit) {
            // Skips the second byte, which may have the value of a letter: 0x41 there is not an
            // 'A'. A lead byte at the very end just ends the loop.
            ++i;
        } else if (byte >= from && byte < from + kLetters) {
            // From 'A' to 'a', 'C' becomes 67 - 65 + 97 = 99, which is 'c'.
            result[i] = static_cast<char>(byte - from + to);
        }
    }
    return result;
}

/// `convert` is `mbstowcs` or `wcstombs`.
template <class To, class From, class Convert>
To convertInLocale(const From& text, Convert convert) {
    // With a null target the function only counts, leaving out the closing zero; it returns -1 for
    // text it cannot convert.
    const std::size_t length = convert(nullptr, text.c_str(), 0);
    if (length == static_cast<std::size_t>(-1)) return {};
    To result(length, 0);
    // `length` leaves no room for a closing zero, so none is written here; the string keeps its
    // own.
    convert(result.data(), text.c_str(), length);
    return result;
}

}  // namespace

String uString::lowercase(std::string_view text) {
    return changeCase(text, 'A', 'a');
}

String uString::uppercase(std::string_view text) {
    return changeCase(text, 'a', 'A');
}

String uString::replace(std::string_view text, std::string_view olds, std::string_view news) {
    // Where asserts are compiled out, an empty `olds` gives the text back unchanged, since
    // `replaceText` finds it nowhere.
    assert(!olds.empty());
    return replaceText(text, olds, news);
}

String uString::replace(std::string_view text, char from, char to) {
    String result(text);
    // The limit is measured once, on the untouched text, so putting in zeros does not shorten the
    // range. Text without a zero is covered whole.
    std::replace(result.data(), result.data() + beforeZero(text).size(), from, to);
    return result;
}

std::vector<String> uString::split(std::string_view text, std::string_view delimiters) {
    // "a,,b" cut at "," gives "a" and "b"; text made only of delimiters gives an empty vector.
    return splitText(text, delimiters, EmptyPieces::Drop);
}

String uString::format(const char* format, ...) {
    std::array<char, kFormatCapacity> buffer;
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    // `vsnprintf` returns the full length even when it had to cut, so only a negative result is a
    // failure. The string is built up to the zero in the buffer, not from `length`.
    return length < 0 ? String() : String(buffer.data());
}

WString uString::format(const wchar_t* format, ...) {
    // Room for 4094 characters and the closing zero. Unlike its narrow counterpart, `vswprintf`
    // reports a longer result as negative, which ends as an empty string below.
    std::array<wchar_t, kFormatCapacity - 1> buffer;
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vswprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    return length < 0 ? WString() : WString(buffer.data());
}

WString uString::toWideString(const String& text) {
    return convertInLocale<WString>(text, std::mbstowcs);
}

String uString::toMultiByteString(const WString& text) {
    return convertInLocale<String>(text, std::wcstombs);
}

String uString::left(std::string_view text, std::size_t count) {
    return String(text.substr(0, count));
}

String uString::right(std::string_view text, std::size_t count) {
    // The minimum keeps the subtraction from wrapping: for "ab" and 5 it is 2 - 2 = 0, which gives
    // the whole text.
    return String(text.substr(text.size() - std::min(count, text.size())));
}

int uString::stricmp(const char* first, const char* second) {
    return strcasecmp(first, second);
}

String cString::toString(float value) {
    return std::to_string(value);
}

String cString::toString(Dword value) {
    // Without the cast the call would pick this same overload and never end.
    return toString(static_cast<unsigned long>(value));
}

String cString::toString(unsigned long value) {
    return std::to_string(value);
}

String cString::toString(unsigned short value) {
    return std::to_string(value);
}

String cString::toString(unsigned char value) {
    return std::to_string(value);
}

String cString::toString(unsigned int value) {
    return std::to_string(value);
}

String cString::toString(int value) {
    return std::to_string(value);
}

String& cString::parse(const String& text, String& out) {
    return out = text;
}

Dword& cString::parse(const String& text, Dword& out) {
    unsigned long wide = 0;
    // The cast keeps the low 32 bits where `unsigned long` is wider.
    return out = static_cast<Dword>(parse(text, wide));
}

unsigned long& cString::parse(const String& text, unsigned long& out) {
    // Base 0 lets the prefix decide: "0x10" is 16, "010" is 8 and "10" is 10. Text that does not
    // start with a number gives 0.
    return out = std::strtoul(text.c_str(), nullptr, 0);
}

unsigned int& cString::parse(const String& text, unsigned int& out) {
    // Base 10 takes no prefix: "010" is 10, and "0x10" is 0 because reading stops at the 'x'.
    return out = static_cast<unsigned int>(std::strtoul(text.c_str(), nullptr, 10));
}

int& cString::parse(const String& text, int& out) {
    return out = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

float& cString::parse(const String& text, float& out) {
    // `strtod` expects the decimal point of the current C locale.
    return out = static_cast<float>(std::strtod(text.c_str(), nullptr));
}

char cString::_charToHex(char digit) {
    // '7' gives 7 and 'c' gives 99 - 97 + 10 = 12. Nothing is checked, so the caller must pass a
    // lower-case hexadecimal digit.
    return static_cast<char>(digit <= '9' ? digit - '0' : digit - 'a' + 10);
}

void* cString::parse(const String& text, void* data, std::size_t size) {
    assert(data && text.size() == 2 * size);
    // The high digit comes first: "7f" becomes 7 * 16 + 15 = 127.
    for (std::size_t i = 0; i < size; ++i)
        static_cast<Byte*>(data)[i] = static_cast<Byte>(_charToHex(text[2 * i]) * 16 + _charToHex(text[2 * i + 1]));
    return data;
}

Dword cString::toDwordColor(const String& text) {
    std::array<Byte, sizeof(Dword)> bytes{};
    // Checked first because `parse` demands the exact length. The 0 returned here looks the same
    // as the colour "00000000".
    if (text.size() != 2 * bytes.size()) return 0;
    parse(text, bytes.data(), bytes.size());
    Dword value = 0;
    // The first pair of digits ends in the highest byte whatever the machine's byte order:
    // "12345678" becomes 0x12345678.
    for (const Byte byte : bytes) value = value << 8 | byte;
    return value;
}

String cString::fromDwordColor(Dword value) {
    // Padding to eight digits is what lets `toDwordColor` read it back: 255 becomes "000000ff".
    return uString::format("%08x", static_cast<unsigned int>(value));
}

}  // namespace oo
