/*
 * Turns the command line into an `Options` value. The defaults are put in place before parsing, so
 * an option that is left out keeps them. The check functions return an empty string to accept a
 * value and a message to refuse it, as CLI11 expects of a validator.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

#include "platform/Process.h"

namespace lanehold {
namespace {

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/me the result is
// /home/me/.local/share/lanehold; without HOME it is relative to the working directory.
std::string defaultSaveFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::string(dataHome) + "/lanehold";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/lanehold";
}

std::string checkSize(const std::string& text) {
    return parseWindowSize(text) ? "" : "expected a size such as 1280x720";
}

std::string checkFolder(const std::string& folder) {
    return folder.empty() ? "expected a folder, not an empty name" : "";
}

// The name is later appended to the save folder, so a slash anywhere is refused: "run1" passes,
// "a/run1" does not.
std::string checkFileName(const std::string& name) {
    return name.empty() || name.find('/') != std::string::npos ? "expected a file name without a folder" : "";
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, char** argv) {
    Options options;
    options.dataFolder = executableFolder();
    options.saveFolder = defaultSaveFolder();
    std::string size;

    CLI::App app("The creatures of an old forest hold the road against a clockwork army.", "lanehold");
    app.set_version_flag("--version", "Lanehold " LANEHOLD_VERSION);
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "lanehold: " + std::string(error.what()) + "\n"; });
    app.add_option("--size", size, "Window size in pixels")->type_name("WxH")->check(checkSize);
    app.add_flag("--fullscreen", options.window.fullscreen, "Fill the desktop");
    app.add_flag("--mute", options.mute, "Start with music and effects off");
    app.add_option("--data", options.dataFolder, "The folder that holds Resources")->type_name("DIR");
    app.add_option("--save-dir", options.saveFolder, "Where the profile and the log go")
        ->type_name("DIR")
        ->check(checkFolder);
    CLI::Option* record = app.add_option("--record", options.recordName, "Record the touches into the save folder");
    record->type_name("NAME")->check(checkFileName);
    app.add_option("--replay", options.replayFile, "Replay a recording")->type_name("FILE")->excludes(record);
    app.add_flag("--console", options.console, "Read debug commands from standard input");
    app.add_flag("--verbose", options.verbose, "Log to the terminal instead of lanehold.log");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version arrive here too, since CLI11 throws for them as well; `exit` prints the
        // text and gives the status.
        return app.exit(error);
    }
    options.window.pixels = parseWindowSize(size);
    return options;
}

}  // namespace lanehold
