#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/CSVTable.h"

namespace lanehold {

/// One row of a table, so that a reader takes one line per column. A row past the end has only empty cells.
class TableRow {
public:
    TableRow(const CSVTable& table, int row) : table_(table), row_(row) {}

    const std::string& text(std::string_view column) const { return table_.getString(row_, column); }
    bool has(std::string_view column) const { return !text(column).empty(); }
    int integer(std::string_view column) const { return table_.getInt(row_, column); }
    float real(std::string_view column) const { return table_.getFloat(row_, column); }
    bool flag(std::string_view column) const { return integer(column) != 0; }

    /// Always writes `out`, in the cell format of its type. An empty cell is 0, false or empty.
    template <class T>
    void read(T& out, std::string_view column) const {
        if constexpr (std::is_enum_v<T>) {
            out = static_cast<T>(integer(column));
        } else {
            table_.get(out, row_, column);
        }
    }

    /// An empty cell is `fallback`.
    template <class T>
    void read(T& out, std::string_view column, std::type_identity_t<T> fallback) const {
        if (!readIfFilled(out, column)) out = fallback;
    }

    /// An empty cell leaves `out` alone and gives false.
    template <class T>
    bool readIfFilled(T& out, std::string_view column) const {
        if (!has(column)) return false;
        read(out, column);
        return true;
    }

    /// Numbers separated by "|", of which the empty ones are 0.
    void readBarList(std::vector<int>& out, std::string_view column) const { table_.getIntVector(row_, column, out); }

    int number() const { return row_; }

private:
    const CSVTable& table_;
    int row_;
};

/// Visits every data row.
template <class Visit>
void forEachRow(const CSVTable& table, Visit visit, int firstRow = CSVTable::kFirstDataRow) {
    for (int row = firstRow; row < table.getRows(); ++row) visit(TableRow(table, row));
}

/// Visits the data rows up to the first one whose cell in `keyColumn` is empty.
template <class Visit>
void forEachRowUntilEmpty(const CSVTable& table, std::string_view keyColumn, Visit visit,
                          int firstRow = CSVTable::kFirstDataRow) {
    for (int row = firstRow; TableRow(table, row).has(keyColumn); ++row) visit(TableRow(table, row));
}

}  // namespace lanehold
