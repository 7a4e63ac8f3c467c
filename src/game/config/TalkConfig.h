#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// One line of a dialogue. A colour counts only when its list holds exactly red, green and blue.
class TalkConfig : public ConfigRecord<TalkConfig> {
public:
    void loadCfg(const CSVTable& table, int row);

    std::string leftPer;   ///< The left speaker's portrait.
    std::string leftFeel;  ///< The expression beside it.
    std::string rightPer;
    std::string rightFeel;
    std::string bubble;
    std::string content;  ///< A text key.
    std::vector<int> leftClr;
    std::vector<int> rightClr;
    std::vector<int> fontClr;  ///< For the characters `beginIndex` to `endIndex`, both included.
    int beginIndex = 0;
    int endIndex = 0;
    std::string imagePath;
    std::string soundPath;
    int soundPlayType = 0;  ///< 2 loops; 0 and 1 play once.
};

}  // namespace lanehold
