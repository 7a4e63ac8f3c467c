/*
 * Binary search over the sorted names; a miss returns one shared empty value, so lookups can be
 * chained.
 */
#include "engine/layout/LayoutValue.h"

#include <algorithm>

namespace lanehold {

const LayoutValue& LayoutValue::operator[](std::string_view name) const {
    static const LayoutValue nothing;
    const auto found = std::ranges::lower_bound(fields, name, {}, &Field::name);
    return found != fields.end() && found->name == name ? found->value : nothing;
}

}  // namespace lanehold
