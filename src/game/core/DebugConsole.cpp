/*
 * Dispatches a typed line to the game's shared objects and to the dump functions. The first
 * overload cuts the line at spaces and passes the first word on as the command; the second
 * compares it with exact, case-sensitive names.
 */
#include "game/core/DebugConsole.h"

#include <cstdlib>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/battle/LevelScene.h"
#include "game/core/DebugDumps.h"
#include "game/profile/GameResultManager.h"
#include "game/profile/StarEvaluationDataController.h"
#include "object/StringHelpers.h"

namespace lanehold {
namespace {

void setStar(const std::vector<std::string>& words) {
    // The command itself is `words[0]`, so two arguments make three words.
    if (words.size() != 3) return;
    // `atoi` gives 0 for a word that is not a number.
    const int index = std::atoi(words[1].c_str());
    const int progress = std::atoi(words[2].c_str());
    StarEvaluationDataController::shared()->setLastProgressFromConsole(index, progress);
}

}  // namespace

void onConsoleCommand(const std::string& line) {
    const std::vector<std::string> words = oo::uString::split(line, " ");
    // `front` needs at least one word, which a blank line lacks.
    if (!words.empty()) onConsoleCommand(words.front(), words);
}

void onConsoleCommand(const std::string& command, const std::vector<std::string>& words) {
    if (command == "win") {
        GameResultManager::shared()->setForceWinGame(true);
    } else if (command == "set_star") {
        setStar(words);
    } else if (command == "dump") {
        dumpNodeChildrenInfo(Director::shared().getRunningScene());
    } else if (command == "dump_cache") {
        dumpTextureCache();
    } else if (command == "dump_profile") {
        dumpProfile();
    } else if (command == "rescue") {
        // Without a level scene the command does nothing.
        if (LevelScene* scene = LevelScene::shared()) scene->rescueGame();
    }
}

}  // namespace lanehold
