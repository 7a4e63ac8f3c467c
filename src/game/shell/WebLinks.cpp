/*
 * Looks up a web address in the environment at each call and has the director open it.
 */
#include "game/shell/WebLinks.h"

#include <cstdlib>

#include "engine/scene/Director.h"

namespace lanehold {
namespace {

void openSetting(const char* variable) {
    const char* address = std::getenv(variable);
    // An unset variable gives null, which is tested before the first character is read.
    if (address && *address) Director::shared().openWebPage(address);
}

}  // namespace

void openTitleLink() {
    openSetting("LANEHOLD_TITLE_URL");
}

void openMoreGamesLink() {
    openSetting("LANEHOLD_MORE_GAMES_URL");
}

}  // namespace lanehold
