/*
 * Pins down how the CSV reader splits text into rows and cells and how it converts a cell to each
 * type. tableOf() writes the text to a file and opens it, and cell() wraps a single value into a
 * table of two columns. Many cases concern empty, missing or surplus parts, where the typed
 * readers differ from each other.
 */
#include <gmock/gmock.h>

#include "game/core/CSVTable.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::Pair;

class CSVTableTest : public EngineTest {
protected:
    CSVTable tableOf(std::string_view text, int columns = 0) {
        writeFile("table.csv", text);
        return CSVTable("table.csv", columns);
    }

    template <class T>
    T cell(const std::string& text, T value = {}) {
        // The value sits behind an empty first cell. The comma keeps the row from being blank, so
        // an empty text still gives a row to read.
        tableOf("first,cell\n," + text).get(value, 1, "cell");
        return value;
    }
};

TEST_F(CSVTableTest, CountsABlankLineOnlyWhenItHoldsACarriageReturn) {
    EXPECT_EQ(tableOf("a\r\n\r\nb\r\n").getRows(), 3);
    EXPECT_EQ(tableOf("a\n\nb\n").getRows(), 2);
    // The length is passed because the literal holds a zero byte, at which the table ends.
    EXPECT_EQ(tableOf(std::string("a\n\0\nb", 5)).getRows(), 1);
    EXPECT_EQ(CSVTable("missing.csv").getRows(), 0);
}

TEST_F(CSVTableTest, NeitherQuotesNorTrims) {
    // The outcome must not depend on the column count passed in, whether it is unset, too small or
    // too large.
    for (const int columns : {0, 2, 9}) {
        const CSVTable table = tableOf("a,b,a\r\n\"x,y\", z ,extra\r\nshort", columns);
        EXPECT_EQ(table.getString(1, 0), "\"x");
        // Of two columns with the same name the later one is found.
        EXPECT_EQ(table.getString(1, "a"), " z ");
        EXPECT_EQ(table.getColIndex(""), 3);
        // A short row, a name in the wrong case and a row out of range each give an empty string.
        EXPECT_EQ(table.getString(2, "b") + table.getString(1, "A") + table.getString(-1, 0) + table.getString(3, 0),
                  "");
    }
}

TEST_F(CSVTableTest, ReadsNumbersAsFarAsTheyGoAndDefaultsOnlyEmptyCells) {
    const CSVTable table = tableOf("12abc,  -3,abc,,1.5");
    // Text that is no number gives 0; the default 7 is for cells that are empty or beyond the row.
    for (const auto& [column, value] : {std::pair{0, 12}, {1, -3}, {2, 0}, {3, 7}, {4, 1}, {5, 7}})
        EXPECT_EQ(table.getInt(0, column, 7), value) << column;
    EXPECT_EQ(table.getFloat(0, 4, 7), 1.5f);
    EXPECT_EQ(table.getFloat(0, 3, 7), 7);
    EXPECT_TRUE(cell<bool>("2"));
    EXPECT_FALSE(cell("true", true));
    // Unlike getInt() with its default, get() overwrites the value even when the cell is empty.
    EXPECT_EQ(cell("", 5), 0);
}

TEST_F(CSVTableTest, ReadsListsPointsRectanglesAndMaps) {
    std::vector<int> barred{9};
    tableOf("n\n1||2").getIntVector(1, "n", barred);
    // Between bars an empty part counts as 0, while a list split at semicolons skips it.
    EXPECT_THAT(barred, ElementsAre(1, 0, 2));
    tableOf("n").getIntVector(1, "n", barred);
    EXPECT_THAT(barred, ElementsAre());

    EXPECT_THAT(cell<std::vector<int>>("1;;2", {9}), ElementsAre(1, 2));
    EXPECT_THAT(cell<std::vector<std::string>>(";a; b"), ElementsAre("a", " b"));
    EXPECT_EQ(cell<Vec2>(";5", {1, 1}), (Vec2{5, 0}));
    // The cell holds two corners, so the size is 30 - 10 by 60 - 20. Missing numbers count as 0,
    // which makes the next size negative.
    EXPECT_EQ(cell<Rect>("10;20;30;60;99"), (Rect{10, 20, 20, 40}));
    EXPECT_EQ(cell<Rect>("10;20"), (Rect{10, 20, -10, -20}));
    // Entries are added to the map given: key 0 stays, 2= and 3=1=2 are skipped, and the later 4
    // wins.
    EXPECT_THAT(cell("1=0.5;2=;3=1=2;4=1;4=2", std::map<int, float>{{0, 9}}),
                ElementsAre(Pair(0, 9), Pair(1, 0.5f), Pair(4, 2)));
    EXPECT_THAT(cell("1=0.5;2=no", std::map<int, bool>{}), ElementsAre(Pair(1, true), Pair(2, false)));
}

}  // namespace
}  // namespace lanehold
