/*
 * Drops one reference and, at zero, leaves the destruction to the object's own `doRelease`.
 */
#include "object/OUnknown.h"

namespace oo {

void OUnknown::release() {
    decRef();
    if (numRef == 0) doRelease();
}

}  // namespace oo
