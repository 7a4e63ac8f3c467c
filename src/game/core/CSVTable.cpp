/*
 * Loads comma-separated text as rows of strings and converts a cell only when it is read.
 * `CSVTable::read` has `CSVReader` split the file and then maps the texts of row 0 to column
 * numbers. A read by name looks up that number and ends in the bounds check of `getString`, whose
 * empty text then becomes the fallback or an empty list. List cells are cut by `getItems` before
 * their items are converted.
 */
#include "game/core/CSVTable.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/io/FileUtils.h"
#include "game/core/ProfileManager.h"
#include "game/core/Utility.h"
#include "object/StringHelpers.h"

namespace lanehold {
namespace {

template <class Number>
Number parsed(const std::string& text) {
    Number number = 0;
    return oo::cString::parse(text, number);
}

std::vector<int> toInts(const std::vector<std::string>& items) {
    std::vector<int> numbers(items.size());
    // The result has the same length and order as the items.
    std::ranges::transform(items, numbers.begin(), parsed<int>);
    return numbers;
}

/// The first numbers of a list, with 0 for those it lacks.
template <std::size_t Count>
std::array<float, Count> toFloats(const std::vector<std::string>& items) {
    std::array<float, Count> numbers{};
    // Items beyond `Count` are ignored: "1;2;3" read as two numbers gives 1 and 2.
    for (std::size_t i = 0; i < std::min(Count, items.size()); ++i) numbers[i] = parsed<float>(items[i]);
    return numbers;
}

template <class Value>
void addPairs(const std::vector<std::string>& items, std::map<int, Value>& out) {
    for (const std::string& item : items) {
        const auto pair = oo::uString::split(item, "=");
        // Items that do not split into exactly two pieces are skipped, and a repeated key keeps
        // its last value. "7=0.5" sets key 7 to 0.5 in a float map and to true in a flag map,
        // where anything but 0 counts as set.
        if (pair.size() == 2) out[parsed<int>(pair[0])] = static_cast<Value>(parsed<float>(pair[1]));
    }
}

}  // namespace

std::vector<std::string> CSVReader::splitString(std::string_view text, std::string_view separators) {
    return split(text, separators);
}

void CSVReader::readCSV(int& rowCount, int& columnCount, CSVRows& rows, const std::string& path) {
    // Being static, the counter is registered on the first call only; `timing` lives until the
    // function returns, so it spans both reading and splitting.
    static const int counter = ProfileManager::instance()->reg("readCSV");
    const ProfileTime timing(counter);

    // This split drops empty pieces, as it does for `getItems`, so an empty line takes no row
    // number. A blank line that ends in "\r\n" still holds its '\r' here and does get one.
    auto lines = oo::uString::split(readTxtFile(files::fullPath(path)), "\n");
    rowCount = static_cast<int>(lines.size());
    columnCount = 0;
    for (std::string& line : lines) {
        // Otherwise the last cell of a row, and the last column name in row 0, would carry the
        // '\r' and never match a lookup.
        std::erase(line, '\r');
        rows.push_back(splitString(line, ","));
        columnCount = std::max(columnCount, static_cast<int>(rows.back().size()));
    }
}

void CSVTable::read(const std::string& path, int columns) {
    name_ = path;
    int rowCount = 0;
    int width = 0;
    CSVReader::readCSV(rowCount, width, rows_, path);
    // `columns` only decides whether to pad; the target is the width found in the file. With 5
    // asked for and a widest row of 3, short rows grow to 3.
    if (columns != 0 && columns != width) {
        for (auto& row : rows_) row.resize(std::max<std::size_t>(row.size(), width));
    }
    // Goes through `getString` because row 0 may be shorter than the widest row. An empty file has
    // width 0 and skips the loop.
    for (int column = 0; column < width; ++column) columnIndex_[getString(0, column)] = column;
}

int CSVTable::getColIndex(std::string_view name) const {
    const auto found = columnIndex_.find(name);
    return found == columnIndex_.end() ? -1 : found->second;
}

const std::string& CSVTable::getString(int row, int column) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string absent;
    // The column is checked against this very row, since rows may differ in length. An unknown
    // name arrives here as column -1.
    if (row < 0 || row >= getRows() || column < 0 || column >= std::ssize(rows_[row])) return absent;
    return rows_[row][column];
}

int CSVTable::getInt(int row, int column, int fallback) const {
    const std::string& cell = getString(row, column);
    // The fallback replaces only an empty or absent cell; a written "0" stays 0.
    return cell.empty() ? fallback : parsed<int>(cell);
}

int CSVTable::getInt(int row, std::string_view name, int fallback) const {
    return getInt(row, getColIndex(name), fallback);
}

float CSVTable::getFloat(int row, int column, float fallback) const {
    const std::string& cell = getString(row, column);
    return cell.empty() ? fallback : parsed<float>(cell);
}

float CSVTable::getFloat(int row, std::string_view name, float fallback) const {
    return getFloat(row, getColIndex(name), fallback);
}

void CSVTable::get(int& out, int row, std::string_view name, int fallback) const {
    out = getInt(row, name, fallback);
}

void CSVTable::get(float& out, int row, std::string_view name, float fallback) const {
    out = getFloat(row, name, fallback);
}

void CSVTable::get(std::string& out, int row, std::string_view name) const {
    out = getString(row, name);
}

void CSVTable::get(bool& out, int row, std::string_view name) const {
    out = getInt(row, name) != 0;
}

bool CSVTable::getIntVector(int row, std::string_view name, std::vector<int>& out) const {
    const std::string& cell = getString(row, name);
    // Here empty pieces count as 0, so each number keeps its position. The empty cell is handled
    // apart, so that it gives no numbers at all.
    out = cell.empty() ? std::vector<int>() : toInts(CSVReader::splitString(cell, "|"));
    return true;
}

void CSVTable::get(std::vector<int>& out, int row, std::string_view name) const {
    // Unlike `getIntVector`, this closes the gaps: "3;;5" gives 3 and 5.
    out = toInts(getItems(row, name));
}

void CSVTable::get(std::vector<std::string>& out, int row, std::string_view name) const {
    out = getItems(row, name);
}

void CSVTable::get(Vec2& out, int row, std::string_view name) const {
    const auto [x, y] = toFloats<2>(getItems(row, name));
    out = {x, y};
}

void CSVTable::get(Rect& out, int row, std::string_view name) const {
    const auto [x1, y1, x2, y2] = toFloats<4>(getItems(row, name));
    // "10;20;110;70" gives the origin 10, 20 and the size 100 by 50.
    out = {x1, y1, x2 - x1, y2 - y1};
}

void CSVTable::get(std::map<int, float>& out, int row, std::string_view name) const {
    addPairs(getItems(row, name), out);
}

void CSVTable::get(std::map<int, bool>& out, int row, std::string_view name) const {
    addPairs(getItems(row, name), out);
}

std::vector<std::string> CSVTable::getItems(int row, std::string_view name) const {
    return oo::uString::split(getString(row, name), ";");
}

}  // namespace lanehold
