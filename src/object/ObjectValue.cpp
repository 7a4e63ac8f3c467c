/*
 * Creates enumerations and drops the manager's references to them when its static instance is
 * destroyed.
 */
#include "object/ObjectValue.h"

#include <cassert>

#include "object/Fields.h"

namespace oo {

OO_DEFINE_ABSTRACT_CLASS(ObjectValue) {}
OO_DEFINE_ABSTRACT_CLASS(EnumValue) {}

EnumManager::~EnumManager() {
    for (EnumValue* ev : values_) {
        assert(ev->getRef() == 1);
        ev->release();
    }
}

EnumValue* EnumManager::createEnum() {
    auto* value = new EnumValue;
    // The count starts at zero; the manager's destructor later gives back this reference.
    value->addRef();
    return value;
}

EnumManager& getEnumManager() {
    static EnumManager manager;
    return manager;
}

}  // namespace oo
