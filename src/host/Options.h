#pragma once

#include <string>
#include <variant>

#include "platform/sdl/SdlWindow.h"

namespace lanehold {

/// What the command line asks of the game: the window, the folders, a record or a replay, sound and the console.
struct Options {
    WindowSettings window;
    /// Holds "Resources".
    std::string dataFolder;
    std::string saveFolder;
    std::string recordName;
    std::string replayFile;
    bool mute = false;
    bool console = false;
    bool verbose = false;
};

/// The options; or the status to exit with, once the help, the version or the mistake has been printed.
std::variant<Options, int> parseOptions(int argc, char** argv);

}  // namespace lanehold
