/*
 * Fills one dialogue line from a single table row; the caller picks the row and owns the loop over
 * the table.
 */
#include "game/config/TalkConfig.h"

#include "game/config/TableRow.h"

namespace lanehold {

void TalkConfig::loadCfg(const CSVTable& table, int row) {
    const TableRow cells(table, row);
    cells.read(leftPer, "leftPer");
    cells.read(leftFeel, "leftFeel");
    cells.read(rightPer, "rightPer");
    cells.read(rightFeel, "rightFeel");
    cells.read(bubble, "bubble");
    cells.read(content, "content");
    cells.read(imagePath, "imagePath");
    cells.read(soundPath, "soundPath");
    cells.read(beginIndex, "beginIndex");
    cells.read(endIndex, "endIndex");
    cells.read(soundPlayType, "soundPlayType");
    // A blank part still counts as an entry: "255||0" gives 255, 0, 0 and so remains a complete
    // colour.
    cells.readBarList(leftClr, "leftClr");
    cells.readBarList(rightClr, "rightClr");
    cells.readBarList(fontClr, "fontClr");
}

}  // namespace lanehold
