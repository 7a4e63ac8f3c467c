#include "engine/io/XmlDocument.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace lanehold {
namespace {

constexpr int kMaxDepth = 200;
/// The bytes of the longest UTF-8 character.
constexpr std::size_t kLongestCharacter = 4;

void skipPast(std::string_view& text, std::string_view mark) {
    const std::size_t found = text.find(mark);
    text.remove_prefix(found == std::string_view::npos ? text.size() : found + mark.size());
}

/// Skips the rest of a start tag, whose quoted values may hold anything. True when it ends with "/>".
bool skipStartTag(std::string_view& text) {
    char previous = 0;
    while (!text.empty()) {
        const char next = text.front();
        text.remove_prefix(1);
        if (next == '>') return previous == '/';
        if (next == '"' || next == '\'') skipPast(text, {&next, 1});
        previous = next;
    }
    return false;
}

bool startsName(unsigned char first) {
    return std::isalpha(first) || first == '_' || first >= 127;
}

bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    for (skipPast(text, "<"); !text.empty() && depth <= kMaxDepth; skipPast(text, "<")) {
        if (text.starts_with("!--")) {
            skipPast(text, "-->");
        } else if (text.starts_with("![CDATA[")) {
            skipPast(text, "]]>");
        } else if (startsName(text.front())) {
            if (!skipStartTag(text)) ++depth;
        } else {
            if (text.front() == '/') depth = std::max(depth - 1, 0);
            skipPast(text, ">");
        }
    }
    return depth > kMaxDepth;
}

}  // namespace

bool parseXml(const std::string& text, TiXmlDocument& document) {
    if (nestsTooDeeply(text)) return false;
    // The parser steps over a multi-byte character without looking, so one cut short needs zeros to land on.
    const std::string padded = text + std::string(kLongestCharacter, '\0');
    document.Parse(padded.c_str());
    return !document.Error();
}

}  // namespace lanehold
