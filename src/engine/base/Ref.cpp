#include "engine/base/Ref.h"

#include <vector>

namespace lanehold {
namespace {

/// Never destroyed: static objects may autorelease before `main` starts and after it returns.
std::vector<Ref*>& pool() {
    static auto& waiting = *new std::vector<Ref*>;
    return waiting;
}

}  // namespace

void Ref::release() {
    if (--referenceCount_ == 0) delete this;
}

void Ref::autorelease() {
    pool().push_back(this);
}

void drainAutoreleasePool() {
    // By index, because a destructor may add to the pool.
    for (std::size_t i = 0; i < pool().size(); ++i) pool()[i]->release();
    pool().clear();
}

}  // namespace lanehold
