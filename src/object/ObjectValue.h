#pragma once

#include <list>
#include <utility>

#include "engine/base/NonCopyable.h"
#include "object/OObject.h"

namespace oo {

/// Tells an editor which values a field may take.
class ObjectValue : public OObject {
    OO_DECLARE_ABSTRACT_CLASS(ObjectValue, OObject);
};

/// Describes an enumeration: its names and their values, and the one in force.
class EnumValue : public ObjectValue {
    OO_DECLARE_ABSTRACT_CLASS(EnumValue, ObjectValue);
    void doRelease() override { delete this; }

    std::list<std::pair<const char*, int>> items;
    int value = 0;
};

/// Keeps enumerations alive until the program ends.
class EnumManager : lanehold::NonCopyable {
public:
    ~EnumManager();

    /// With one reference, which `registerEnum` takes over.
    static EnumValue* createEnum();
    void registerEnum(EnumValue* value) { values_.push_back(value); }

private:
    std::list<EnumValue*> values_;
};

EnumManager& getEnumManager();

}  // namespace oo
