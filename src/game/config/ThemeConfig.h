#pragma once

#include <map>
#include <string>

#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// A floor theme of the dormant theme screen.
struct ThemeItem {
    std::string themeID;
    std::string themeName;
    std::string effectInstruction;
    std::string themeFilePath;
    std::string previewPath;
    int maxBuyNum = 0;
    std::string effectID;
    int goldCost = 0;
    int diamondCost = 0;
};

/// The table of floor themes, by id.
class ThemeConfig : public ConfigRecord<ThemeConfig> {
public:
    void loadCfg(const CSVTable& table);

    const ThemeItem* getThemeItem(const std::string& themeID) const;
    const std::map<std::string, ThemeItem>& getCfg() const { return themes_; }
    int getThemeNum() const { return static_cast<int>(themes_.size()); }

private:
    std::map<std::string, ThemeItem> themes_;
};

}  // namespace lanehold
