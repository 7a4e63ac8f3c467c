#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the narrow, wide and UTF-16 text helpers have in common.
namespace oo {

enum class EmptyPieces { Keep, Drop };

/// Cuts at every character that is among the separators.
template <class Char>
std::vector<std::basic_string<Char>> splitText(std::basic_string_view<Char> text,
                                               std::basic_string_view<Char> separators, EmptyPieces empty) {
    std::vector<std::basic_string<Char>> pieces;
    while (true) {
        const auto cut = text.find_first_of(separators);
        const auto piece = text.substr(0, cut);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (cut == text.npos) return pieces;
        text.remove_prefix(cut + 1);
    }
}

/// Replaces left to right and never searches what it has put in. The empty text occurs nowhere.
template <class Char>
std::basic_string<Char> replaceText(std::basic_string_view<Char> text, std::basic_string_view<Char> from,
                                    std::basic_string_view<Char> to) {
    std::basic_string<Char> result;
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

/// Without every `unwanted` at either end.
template <class Char>
std::basic_string_view<Char> trimText(std::basic_string_view<Char> text, Char unwanted) {
    while (text.starts_with(unwanted)) text.remove_prefix(1);
    while (text.ends_with(unwanted)) text.remove_suffix(1);
    return text;
}

/// As much as a C string would hold of it.
template <class Char>
std::basic_string_view<Char> beforeZero(std::basic_string_view<Char> text) {
    return text.substr(0, text.find(Char{}));
}

}  // namespace oo
