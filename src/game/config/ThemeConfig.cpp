/*
 * Loads the floor themes into a map keyed by themeID and looks them up there.
 */
#include "game/config/ThemeConfig.h"

#include "game/config/Lookup.h"
#include "game/config/TableRow.h"

namespace lanehold {

void ThemeConfig::loadCfg(const CSVTable& table) {
    forEachRow(table, [this](const TableRow& cells) {
        // A row without an id is skipped and the walk continues, so blank rows may separate groups
        // of themes.
        if (!cells.has("themeID")) return;
        // A repeated id reuses the entry, and the reads below overwrite every field, so the last
        // row wins with nothing left over from the earlier one.
        ThemeItem& theme = themes_[cells.text("themeID")];
        cells.read(theme.themeID, "themeID");
        cells.read(theme.themeName, "themeName");
        cells.read(theme.effectInstruction, "effectInstruction");
        cells.read(theme.themeFilePath, "themeFilePath");
        cells.read(theme.previewPath, "previewPath");
        cells.read(theme.maxBuyNum, "maxBuyNum");
        cells.read(theme.effectID, "effectID");
        cells.read(theme.goldCost, "goldCost");
        cells.read(theme.diamondCost, "diamondCost");
    });
}

const ThemeItem* ThemeConfig::getThemeItem(const std::string& themeID) const {
    return findValue(themes_, themeID);
}

}  // namespace lanehold
