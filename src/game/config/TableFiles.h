#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/ObjRef.h"
#include "engine/io/FileUtils.h"
#include "game/core/CSVTable.h"

namespace lanehold {

// How `ConfigManager` turns a file into a record.

inline CSVTable openTable(const std::string& path) {
    return CSVTable(files::fullPath(path));
}

/// Puts a new record into the holder and lets it read the file. A missing file leaves the record empty.
template <class Record>
void loadTable(ObjRef<Record>& holder, const std::string& path) {
    holder = Record::create();
    holder->loadCfg(openTable(path));
}

/// Reads a file that many rows may name, unless it has been read. `read` takes the record and the table.
template <class Record, class Read>
void loadTableOnce(std::map<std::string, ObjRef<Record>>& cache, const std::string& path, Read read) {
    if (cache.contains(path)) return;
    Record* record = Record::create();
    std::invoke(read, record, openTable(path));
    cache[path] = record;
}

/// Makes a record of every row and files it under its name, where it replaces an earlier one. A row that gives no
/// record is left out.
template <class Record, class MakeRecord>
void loadNamedRows(std::map<std::string, ObjRef<Record>>& registry, const CSVTable& table, MakeRecord makeRecord,
                   int firstRow = CSVTable::kFirstDataRow) {
    for (int row = firstRow; row < table.getRows(); ++row) {
        if (Record* record = makeRecord(table, row)) registry[record->name] = record;
    }
}

/// Turns a reader that fills a record into one that makes it.
template <class Record, bool (*fill)(const CSVTable&, int, Record*)>
Record* makeFilled(const CSVTable& table, int row) {
    Record* record = Record::create();
    if (record) fill(table, row, record);
    return record;
}

}  // namespace lanehold
