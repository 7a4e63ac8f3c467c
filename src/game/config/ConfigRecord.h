#pragma once

#include "engine/base/Ref.h"

namespace lanehold {

/// Base of every configuration record: gives `Record` its `create()`. Records are filled while the tables load and
/// only read afterwards; `ConfigManager` keeps them for the whole run, so plain pointers to them stay valid.
///
/// Unless a field says otherwise, times are seconds, and distances and speeds are in tiles of 64 points.
template <class Record, class Base = Ref>
class ConfigRecord : public Base {
public:
    static Record* create() { return makeAutoreleased<Record>(); }
    bool init() { return true; }
};

}  // namespace lanehold
