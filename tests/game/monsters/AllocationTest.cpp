#include <cstdlib>
#include <new>

#include "engine/io/FileUtils.h"
#include "game/hud/HaemalStrand.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterContainer.h"
#include "game/support/LaneTest.h"
#include "platform/Process.h"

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

TEST_F(Allocation, ACrowdOfLevelsAndNumbersInTheAirAllocatesNothingPerFrame) {
    useBakedResources();
    // Glyphs, so that the levels and numbers cover something and the crowd has work to do.
    for (const std::string font : {"fonts/num03.fnt", "fonts/floatNum.fnt"}) {
        writeFile(font, files::read(executableFolder() + "/Resources/" + font).value_or(""));
    }
    const MonsterConfig& post = defineDummy("post");
    std::vector<Monster*> crowd;
    for (int index = 0; index < 6; ++index) {
        crowd.push_back(spawn(post, TT_Enemy, 600 + 3.0f * index));
        crowd.back()->getHaemalStrand()->setLv(2);
    }
    run(1);
    for (Monster* unit : crowd) unit->getContainer()->addFloatNum(unit->getFloatNumPos(), 41, FNT_Damage, true);
    run(0.05f);
    const long before = allocations;
    // While the numbers grow and overlap, short of their second stage, which starts actions of its own.
    run(0.4f);
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
}  // namespace lanehold
