#pragma once

#include <cstdint>
#include <string>

namespace oo {

using String = std::string;
using WString = std::wstring;

using Byte = unsigned char;
using Word = unsigned short;

/// Four bytes in every archive. Archives and text conversions treat it differently from `unsigned int`, so it has to be
/// a type of its own, and this is the only other unsigned 32-bit integer type there is.
using Dword = char32_t;
static_assert(sizeof(Dword) == sizeof(std::uint32_t));

}  // namespace oo
