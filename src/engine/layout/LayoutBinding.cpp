/*
 * Reads the index out of a member name such as "lv:2" and reports, as a soft assertion at the
 * caller's source location, an index or a node type that the field cannot take.
 */
#include "engine/layout/LayoutBinding.h"

#include <charconv>
#include <string>

#include "engine/base/Log.h"

namespace lanehold {

// Asked for "lv", the name "lv:2" gives 2, while "lv:" and "lv:2x" give nothing. "lv:-1" gives -1,
// which isWithin then refuses.
std::optional<int> MemberBinding::indexAfter(std::string_view name) const {
    if (!name_.starts_with(name) || !name_.substr(name.size()).starts_with(':')) return std::nullopt;
    const std::string_view digits = name_.substr(name.size() + 1);
    const char* const end = digits.data() + digits.size();
    int index = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, index);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return index;
}

bool MemberBinding::isWithin(int index, std::size_t count, Where where) const {
    return softAssert(index >= 0 && static_cast<std::size_t>(index) < count,
                      "the index of member " + std::string(name_) + " is out of range", where);
}

void MemberBinding::reportWrongType(Where where) const {
    softAssert(false, "member " + std::string(name_) + " is a node of the wrong type", where);
}

}  // namespace lanehold
