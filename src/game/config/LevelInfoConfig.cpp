#include "game/config/LevelInfoConfig.h"

#include "game/config/Lookup.h"
#include "game/config/TableRow.h"

namespace lanehold {

void LevelInfoConfig::loadCfg(const CSVTable& table) {
    // A row without a path still uses up its number, so that the chapters after it keep theirs.
    int bigLevel = 0;
    forEachRow(table, [&](const TableRow& cells) {
        ++bigLevel;
        if (cells.has("path")) chapters_[bigLevel] = {cells.text("path"), cells.text("title")};
    });
}

void LevelInfoConfig::getInfo(int bigLevel, std::string& path) const {
    if (const info* chapter = findValue(chapters_, bigLevel)) path = chapter->path;
}

void LevelInfoConfig::getTitle(int bigLevel, std::string& title) const {
    if (const info* chapter = findValue(chapters_, bigLevel)) title = chapter->title;
}

}  // namespace lanehold
