#include <cstdlib>
#include <new>

#include "game/support/LaneTest.h"

namespace {

/// Every allocation of the program, which has only this test.
long allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory) std::abort();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace lanehold {
namespace {

class Allocation : public LaneTest {};

TEST_F(Allocation, AWalkingOrAnIdleUnitAllocatesNothingPerFrame) {
    spawn(defineUnit("walker"), TT_Player, 200);
    spawn(defineDummy("post"), TT_Enemy, 1700);
    // The first frames make what lasts: states, tracks, batches.
    run(1);
    const long before = allocations;
    // Across a few cells of the lane's grid.
    run(5);
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
}  // namespace lanehold
