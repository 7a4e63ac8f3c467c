/*
 * Reads a whole step file into memory, then hands its lines one at a time to a single pilot, so
 * each step starts from the state that the step before left behind. The first step that fails ends
 * the run, and the frame count is printed only after the last step has succeeded.
 */
#include "pilot/Script.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/battle/LevelScene.h"
#include "game/core/DebugConsole.h"
#include "pilot/Navigation.h"

namespace lanehold {
namespace {

std::string describeState() {
    const LevelScene* scene = LevelScene::shared();
    if (!scene) return "scene=title";
    return formatText("scene=%d gems=%d", static_cast<int>(scene->getSceneState()), scene->getDiamond());
}

bool runStep(Pilot& pilot, const std::string& line, std::FILE* out) {
    std::istringstream words(line);
    std::string verb;
    std::string rest;
    Vec2 from;
    Vec2 to;
    float seconds = 0;
    int stage = 0;

    if (!(words >> verb) || verb.starts_with('#')) return true;
    // The name is the rest of the line, so it may hold spaces; with no name the read fails, and so
    // does the step.
    if (verb == "shot") return std::getline(words >> std::ws, rest) && pilot.savePicture(rest);
    if (verb == "press") return words >> rest && tapButton(pilot, rest);
    if (verb == "stage") return words >> stage && startStage(pilot, stage);
    if (verb == "briefing") return words >> stage && openBriefing(pilot, stage);
    if (verb == "lobby") {
        int gems = 0;
        // A number left out stays 0: `lobby 4` asks for four won stages and no gems.
        words >> stage >> gems;
        return goToLobby(pilot, [stage, gems] {
            winStages(stage);
            LevelScene::shared()->addDiamond(gems, false);
        });
    }

    // The arguments are read as part of each condition. A known verb with a bad or missing number
    // matches no later branch either and ends in the final `else`, as an unknown verb does.
    if (verb == "wait" && words >> seconds) {
        pilot.run(seconds);
    } else if (verb == "tap" && words >> to.x >> to.y) {
        pilot.tap(to);
    } else if (verb == "drag" && words >> from.x >> from.y >> to.x >> to.y >> seconds) {
        pilot.drag(from, to, seconds);
    } else if (verb == "back") {
        pilot.back();
    } else if (verb == "console" && std::getline(words >> std::ws, rest)) {
        onConsoleCommand(rest);
    } else if (verb == "state") {
        std::fprintf(out, "%s\n", describeState().c_str());
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool runScript(PilotSettings settings, const std::string& path, std::FILE* out) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);

    const auto takesPicture = [](const std::string& line) { return line.find("shot ") != std::string::npos; };
    // The lines are searched before the pilot exists because it takes its drawing mode from the
    // settings when it is built. A script without pictures keeps the mode it was given.
    if (std::any_of(lines.begin(), lines.end(), takesPicture)) settings.drawing = Pilot::Drawing::Offscreen;

    Pilot pilot(settings);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (runStep(pilot, lines[i], out)) continue;
        std::fprintf(stderr, "%s:%zu: cannot do \"%s\"\n", path.c_str(), i + 1, lines[i].c_str());
        return false;
    }
    std::fprintf(out, "frames=%lu\n", Director::shared().frameCount());
    return true;
}

}  // namespace lanehold
