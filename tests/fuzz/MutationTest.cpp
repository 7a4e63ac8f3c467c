#include <algorithm>
#include <random>
#include <string_view>

#include "Readers.h"
#include "engine/base/Ref.h"
#include "game/core/MemeryPool.h"
#include "support/EngineTest.h"

namespace lanehold::fuzz {
namespace {

using namespace std::string_view_literals;

/// A few flipped, extreme, repeated or missing bytes.
std::string mutate(std::string bytes, std::mt19937& random) {
    for (int left = 1 + static_cast<int>(random() % 3); left > 0 && !bytes.empty(); --left) {
        const std::size_t at = random() % bytes.size();
        const std::size_t length = 1 + random() % 16;
        switch (random() % 5) {
            case 0: bytes[at] ^= static_cast<char>(1 << random() % 8); break;
            case 1: bytes.replace(at, 4, random() % 2 ? "\xff\xff\xff\x7f" : "\xff\xff\xff\xff"); break;
            case 2: bytes.insert(at, bytes.substr(random() % bytes.size(), length)); break;
            case 3: bytes.erase(at, length); break;
            default: bytes.resize(at);
        }
    }
    return bytes;
}

class Mutations : public EngineTest, public testing::WithParamInterface<Reader> {};

// The short share of what lanehold-fuzz does at length. The sanitizers are the judges.
TEST_P(Mutations, TheReaderTakesItsSeedsAndSurvivesTheirDamage) {
    constexpr int kMutationsPerSeed = 300;
    useBakedResources();
    std::mt19937 random(1);
    for (const std::string& seed : GetParam().seeds()) {
        EXPECT_TRUE(GetParam().read(seed));
        for (int round = 0; round < kMutationsPerSeed; ++round) {
            GetParam().read(mutate(seed, random));
            drainAutoreleasePool();
        }
        EXPECT_FALSE(GetParam().read(""));
    }
}

class Reads : public EngineTest {};

// The game rewinds the pool of tree nodes after each skeleton file. A read that leaves it wound grows it on every call,
// until a long fuzzing run runs out of memory.
TEST_F(Reads, OfSkeletonsRewindTheNodePool) {
    useBakedResources();
    const auto skeleton =
        std::ranges::find_if(readers(), [](const Reader& reader) { return reader.name == "skeleton"sv; });
    ASSERT_NE(skeleton, readers().end());
    setJsonNewDeleteHook(hookNewJson, hookDeleteJson);
    memeryPool.clear();
    const JsonBinNode* first = memeryPool.getNew();
    memeryPool.clear();
    for (const std::string& seed : skeleton->seeds()) ASSERT_TRUE(skeleton->read(seed));
    EXPECT_EQ(memeryPool.getNew(), first);
    memeryPool.clear();
}

INSTANTIATE_TEST_SUITE_P(, Mutations, testing::ValuesIn(readers().begin(), readers().end()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.name;
}

}  // namespace lanehold::fuzz
