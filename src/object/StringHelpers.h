#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "object/Types.h"

namespace oo {

/// Text helpers.
class uString {
public:
    /// A byte with the high bit set starts a double-byte character, whose second byte is left alone.
    static String lowercase(std::string_view text);
    static String uppercase(std::string_view text);

    /// Replaces left to right and never searches what it has put in. `olds` must not be empty.
    static String replace(std::string_view text, std::string_view olds, std::string_view news);
    /// Only before the first zero byte.
    static String replace(std::string_view text, char from, char to);
    /// The runs of characters that are not delimiters: there are no empty pieces.
    static std::vector<String> split(std::string_view text, std::string_view delimiters);

    /// A result is cut to 4095 characters; a wide one that does not fit is empty.
    [[gnu::format(printf, 1, 2)]] static String format(const char* format, ...);
    static WString format(const wchar_t* format, ...);

    /// In the current locale; empty when it cannot convert the text.
    static WString toWideString(const String& text);
    static String toMultiByteString(const WString& text);

    static String left(std::string_view text, std::size_t count);
    static String right(std::string_view text, std::size_t count);
    static int stricmp(const char* first, const char* second);
};

/// Numbers to text and back, as archives spell them.
class cString {
public:
    static String toString(float value);
    static String toString(Dword value);
    static String toString(unsigned long value);
    static String toString(unsigned short value);
    static String toString(unsigned char value);
    static String toString(unsigned int value);
    static String toString(int value);
    static String toString(const String& text) { return text; }

    /// Each reads as much of the text as is a number, and returns `out`.
    static String& parse(const String& text, String& out);
    /// These two also read hexadecimal after "0x" and octal after "0".
    static Dword& parse(const String& text, Dword& out);
    static unsigned long& parse(const String& text, unsigned long& out);
    static unsigned int& parse(const String& text, unsigned int& out);
    static int& parse(const String& text, int& out);
    static float& parse(const String& text, float& out);

    /// Hexadecimal digits are lower case throughout.
    static char _charToHex(char digit);
    /// The text must hold exactly two digits for each of the `size` bytes.
    static void* parse(const String& text, void* data, std::size_t size);
    /// 0 unless the text has exactly eight digits.
    static Dword toDwordColor(const String& text);
    static String fromDwordColor(Dword value);
};

}  // namespace oo
