/*
 * Hands the screen tour a visitor that saves one numbered picture per stop, then reports the
 * count. The command succeeds only if the tour did and no assertion failed on the way.
 */
#include "pilot/Shots.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "game/core/Utility.h"
#include "pilot/ScreenTour.h"

namespace lanehold {

bool runShots(PilotSettings settings, const std::string& folder, std::FILE* out) {
    std::error_code error;
    // With the error code given, a folder that cannot be made throws nothing here; it shows when
    // the first picture cannot be saved.
    std::filesystem::create_directories(folder, error);
    const std::string prefix = std::filesystem::absolute(folder).string() + "/";
    settings.drawing = Pilot::Drawing::Offscreen;
    Pilot pilot(settings);
    int count = 0;
    const auto save = [&](const std::string& screen) {
        const std::string path = prefix + formatText("%03d-", count + 1) + screen + ".png";
        if (!pilot.savePicture(path)) {
            std::fprintf(stderr, "lanehold-pilot: cannot save %s\n", path.c_str());
            return false;
        }
        // Only a saved picture uses up its number, so the sequence has no gaps.
        ++count;
        return true;
    };
    const bool succeeded = ScreenTour(pilot, save).take();
    if (!succeeded) std::fprintf(stderr, "lanehold-pilot: the play stopped at stage %d\n", currentStage());
    if (failedAssertionCount() > 0)
        std::fprintf(stderr, "lanehold-pilot: %d assertions failed\n", failedAssertionCount());
    std::fprintf(out, "shots=%d\n", count);
    return succeeded && failedAssertionCount() == 0;
}

}  // namespace lanehold
