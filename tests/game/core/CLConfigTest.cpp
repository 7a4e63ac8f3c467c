/*
 * Runs short Lua sources through the config loader and checks the element tree that is left. run()
 * writes the source to a file and loads it; the tests then read typed values from the root or turn
 * its keys into a string with outline(). They cover type mismatches, odd keys, scripts that fail,
 * cycles and very deep nesting.
 */
#include <gtest/gtest.h>

#include "game/core/CLConfig.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

class CLConfigTest : public EngineTest {
protected:
    const CElement& run(std::string_view source) {
        writeFile("config.lua", source);
        return *config.loadLFile("config.lua");
    }

    /// The keys of a tree, as in "a b{1 2}".
    static std::string outline(const CElement& table) {
        std::string text;
        for (const auto& [key, child] : table.getElementMap()) {
            text += (text.empty() ? "" : " ") + key;
            if (child->getType() == ET_Table) text += "{" + outline(*child) + "}";
        }
        return text;
    }

    CLConfig config;
};

TEST_F(CLConfigTest, AValueIsReadOnlyAsItsOwnKind) {
    const CElement& root = run("speed = -1.5 name = '5' flying = false huge = 1e300");
    EXPECT_EQ(root.getDoubleElementDefault("speed", 0), -1.5);
    // A fraction is cut toward zero, so -1.5 reads as -1.
    EXPECT_EQ(root.getIntegerElementDefault("speed", 0), -1);
    EXPECT_EQ(root.getStringElementDefalut("name", ""), "5");
    EXPECT_FALSE(root.getBoolElementDefault("flying", true));

    EXPECT_EQ(root.getStringElementDefalut("speed", "none"), "none");
    EXPECT_FALSE(root.getBoolElementDefault("speed", false));
    // Neither the string '5' nor a boolean is converted, and 1e300 does not fit an int, so all of
    // these give the default, as an absent key does.
    for (const char* key : {"name", "flying", "huge", "absent"}) {
        int value = 0;
        root.get(value, key, 7);
        EXPECT_EQ(value, 7) << key;
    }
}

TEST_F(CLConfigTest, KeepsWhatCanBeKeptOfAnyFile) {
    // Keys sort as text, hence 10 before 2. Fractional keys are cut to integers, so 3.7 falls
    // together with 3, and keys such as true, a table or 1e99 are dropped. A run-time error keeps
    // what was set before it, a syntax error keeps nothing. A table inside itself is left out, but
    // one shared by two names is read under both.
    const std::pair<const char*, const char*> cases[] = {
        {"t = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}", "t{1 10 11 2 3 4 5 6 7 8 9}"},
        {"t = {[-2.5] = 1, [3] = {}, [3.7] = {}, [true] = 1, [{}] = {}, [1e99] = 1}", "t{-2 3{}}"},
        {"a = 1 b = math.floor(2) c = 3", "a"},
        {"a = 1 b = = 2", ""},
        {"function f() return {x = 1} end t = f()", "t{x}"},
        {"t = {inner = {}} t.self = t t.inner.outer = t", "t{inner{}}"},
        {"local shared = {1} a = shared b = shared", "a{1} b{1}"},
    };
    for (const auto& [source, keys] : cases) EXPECT_EQ(outline(run(source)), keys) << source;
    EXPECT_EQ(outline(*config.loadLFile("missing.lua")), "");
}

TEST_F(CLConfigTest, CutsOffEndlessNesting) {
    // The root counts as the first level, so 99 nested tables are kept out of the 100,000.
    int depth = 0;
    for (const CElement* table = &run("t = {} for i = 1, 100000 do t = {t = t} end"); table;
         table = table->getElement("t"))
        ++depth;
    EXPECT_EQ(depth, 100);
}

}  // namespace
}  // namespace lanehold
