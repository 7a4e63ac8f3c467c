#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lanehold::fuzz {

/// Something in the game that reads bytes which it cannot trust. Both functions need a running engine that finds the
/// baked resources and, before them, the files of its writable folder.
struct Reader {
    const char* name;
    /// Small, sound inputs.
    std::vector<std::string> (*seeds)();
    /// Reads the bytes, uses the result as the game would, and says whether anything came of them.
    bool (*read)(std::string_view bytes);
};

std::span<const Reader> readers();

}  // namespace lanehold::fuzz
