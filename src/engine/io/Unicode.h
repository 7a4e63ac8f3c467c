#pragma once

#include <string>
#include <string_view>

namespace lanehold {

/// A lone surrogate is skipped.
std::string utf16ToUtf8(std::u16string_view text);
/// A byte that is no part of a valid sequence is skipped.
std::u16string utf8ToUtf16(std::string_view text);

}  // namespace lanehold
