/*
 * Turns one row of a sound table into an entry and later hands out one of its files per request.
 * Paths are finished at load time, so picking does no further text work.
 */
#include "game/core/SoundConfig.h"

#include "game/core/CSVTable.h"
#include "game/core/FakeRandom.h"
#include "game/core/Translation.h"

namespace lanehold {

std::string SoundConfig::getRandomFile() const {
    return files.empty() ? std::string() : FakeRandom::pick(files);
}

float SoundConfig::getDuration(const std::string& /*file*/) {
    constexpr float kEverySound = 0.5f;
    return kEverySound;
}

SoundConfig* loadSoundConfigRow(const CSVTable* table, int row) {
    SoundConfig* sound = SoundConfig::create();
    table->get(sound->name, row, "name");
    table->get(sound->files, row, "file");
    // The folder is joined on before the filling, so placeholders may stand in either part.
    for (std::string& file : sound->files) file = replaceForPlatform(table->getString(row, "path") + file);
    return sound;
}

std::string replaceForPlatform(const std::string& text) {
    return Translation::formatString(text, "android", "mp3");
}

}  // namespace lanehold
