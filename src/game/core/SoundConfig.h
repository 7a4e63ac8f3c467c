#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace lanehold {

class CSVTable;

/// A named sound with one or more files, of which one is picked each time it plays.
class SoundConfig : public Ref {
public:
    static SoundConfig* create() { return makeAutoreleased<SoundConfig>(); }
    virtual bool init() { return true; }

    /// Empty when the entry has no files.
    std::string getRandomFile() const;
    /// For how many seconds a battle does not repeat the sound.
    static float getDuration(const std::string& file);

    std::string name;
    /// Resource paths, not yet resolved.
    std::vector<std::string> files;
};

/// A new, autoreleased entry from one row of a sound table.
SoundConfig* loadSoundConfigRow(const CSVTable* table, int row);

/// Fills in a sound path's placeholders: "{1}" is the platform's folder and "{2}" its file extension.
std::string replaceForPlatform(const std::string& text);

}  // namespace lanehold
