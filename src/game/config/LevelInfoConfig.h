#pragma once

#include <map>
#include <string>

#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// The chapters ("big levels"), numbered from 1 by their row.
class LevelInfoConfig : public ConfigRecord<LevelInfoConfig> {
public:
    /// One chapter's table and title.
    struct info {
        std::string path;  ///< The chapter's attribute table.
        std::string title;
    };

    void loadCfg(const CSVTable& table);

    // Both leave their argument alone for an unknown chapter.
    void getInfo(int bigLevel, std::string& path) const;
    void getTitle(int bigLevel, std::string& title) const;
    int getLevelNum() const { return static_cast<int>(chapters_.size()); }

private:
    std::map<int, info> chapters_;
};

}  // namespace lanehold
