#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace lanehold {

using CSVRows = std::vector<std::vector<std::string>>;

/// Splits comma-separated text. There is no quoting and no trimming, so a cell holds neither a comma nor a line break.
class CSVReader {
public:
    /// Cuts at each of the separators and keeps empty pieces.
    static std::vector<std::string> splitString(std::string_view text, std::string_view separators);

    /// Appends a row for each line of the file; `columnCount` is that of the widest one. A missing file has no lines.
    static void readCSV(int& rowCount, int& columnCount, CSVRows& rows, const std::string& path);
};

/// A whole configuration table, read by row number and by the column names of its row 0.
/// No read fails: an absent row, column or cell reads as empty text, and then as the caller's default.
class CSVTable {
public:
    /// By convention row 1 is a second header line.
    static constexpr int kFirstDataRow = 2;

    explicit CSVTable(const std::string& path, int columns = 0) { read(path, columns); }

    /// Short rows are padded when `columns` is neither 0 nor the width of the widest row.
    void read(const std::string& path, int columns = 0);

    const std::string& getName() const { return name_; }
    /// Header rows included.
    int getRows() const { return static_cast<int>(rows_.size()); }
    /// -1 for an unknown name; the last of several columns with the same name.
    int getColIndex(std::string_view name) const;

    const std::string& getString(int row, int column) const;
    const std::string& getString(int row, std::string_view name) const { return getString(row, getColIndex(name)); }
    int getInt(int row, int column, int fallback = 0) const;
    int getInt(int row, std::string_view name, int fallback = 0) const;
    float getFloat(int row, int column, float fallback = 0) const;
    float getFloat(int row, std::string_view name, float fallback = 0) const;

    void get(int& out, int row, std::string_view name, int fallback = 0) const;
    void get(float& out, int row, std::string_view name, float fallback = 0) const;
    void get(std::string& out, int row, std::string_view name) const;
    /// A flag is an integer: the word "true" reads as false.
    void get(bool& out, int row, std::string_view name) const;

    /// "3||5" reads as 3, 0, 5. Always true.
    bool getIntVector(int row, std::string_view name, std::vector<int>& out) const;

    /// The cells below are lists separated by ";" whose empty items are dropped.
    void get(std::vector<int>& out, int row, std::string_view name) const;
    void get(std::vector<std::string>& out, int row, std::string_view name) const;
    void get(Vec2& out, int row, std::string_view name) const;
    /// The cell holds two corners, not a size.
    void get(Rect& out, int row, std::string_view name) const;
    /// Items of the form key=value are added to what the map already holds.
    void get(std::map<int, float>& out, int row, std::string_view name) const;
    void get(std::map<int, bool>& out, int row, std::string_view name) const;

private:
    std::vector<std::string> getItems(int row, std::string_view name) const;

    std::string name_;
    CSVRows rows_;
    std::map<std::string, int, std::less<>> columnIndex_;
};

}  // namespace lanehold
