#include "pilot/ScreenTour.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/config/ConfigManager.h"
#include "game/core/Utility.h"
#include "game/hud/BuildSelectRing.h"
#include "game/hud/HUD.h"
#include "game/lobby/HelpLayer.h"
#include "game/lobby/MapMarker.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/results/PauseLayer.h"
#include "game/shell/WelcomeScene.h"
#include "game/upgrades/LockPayLayer.h"
#include "game/upgrades/SoldierLvUpLayer.h"
#include "pilot/BattlePlayer.h"
#include "pilot/Campaign.h"
#include "pilot/Navigation.h"
#include "pilot/Tactics.h"

namespace lanehold {
namespace {

constexpr float kPatienceSeconds = 10;
/// Long enough for a window to pop in and a curtain to settle.
constexpr float kSettleSeconds = 1;
/// The title's own entrance.
constexpr float kTitleSeconds = 2.5f;
/// The screens that the lobby opens wait until the tutorials are behind the player.
constexpr int kLobbyScreensFromStage = 7;
/// Stages that an idle player loses, one of each region, for the screen of a loss, the ends of each lane and the build
/// ring at the window's edges.
constexpr int kStagesToLose[] = {3, 8, 13, 18};
constexpr float kLaneEndsAfterSeconds = 5;
/// How near the window's edge a finger taps a build spot that reaches past it.
constexpr float kFingerFromEdge = 4;
constexpr int kTapsToOpenRing = 2;

/// The lobby comes back at the last flag; the map is dragged back to its start along a strip that holds no marker and
/// no button.
constexpr float kMapDragY = 545;
constexpr float kMapDragLength = 640;
constexpr int kMostMapPictures = 12;

}  // namespace

int currentStage() {
    return PlayerInfo::shared()->battleLevel->smallLevel;
}

bool ScreenTour::take() {
    const auto showsTitle = [] { return dynamic_cast<WelcomeScene*>(Director::shared().getRunningScene()) != nullptr; };
    if (!pilot_.runUntil(showsTitle, kPatienceSeconds)) return false;
    pilot_.run(kTitleSeconds);
    visitNow("title");

    CampaignOptions options;
    options.watcher = [this](Moment moment) { watch(moment); };
    Campaign campaign(pilot_, options);
    if (!campaign.play()) return false;
    for (const int stage : kStagesToLose) {
        if (!loseStage(stage)) return false;
    }
    visitMap();
    return !failed_;
}

void ScreenTour::watch(Moment moment) {
    switch (moment) {
        case Moment::Lobby:
            visit("lobby", 1, false);
            if (!hasVisitedLobbyScreens_ && currentStage() >= kLobbyScreensFromStage) {
                hasVisitedLobbyScreens_ = true;
                visitHelp();
                visitEarlyUnlock();
            }
            return;
        case Moment::Briefing: return visit("briefing");
        case Moment::Selection: return visit("selection");
        case Moment::Tutorial: return visit("tutorial", 8);
        case Moment::Talk: return visit("talk", 4);
        case Moment::Fight:
            if (isLosing_ && RoadLevelLayer::shared()->getLevelBattleTime() >= kLaneEndsAfterSeconds) visitLaneEnds();
            if (RoadLevelLayer::shared()->getLevelBattleTime() < kBattleSeconds) return;
            visit("battle");
            // Every stage's pause screen holds its own goal and advice.
            if (taken_[keyOf("pause")] == 0) visitPause();
            return;
        case Moment::Ring: return visit("build-ring", 1, false);
        case Moment::SlotMachine: return visit("slot-machine", 1, false);
        case Moment::Unlock: return visit("unlock", 3);
        case Moment::Result:
            return visit(BattleLevelDataManager::shared()->isLevelWin() ? "result-win" : "result-lose");
        case Moment::Upgrade: return visit("levelup", 2, false);
        case Moment::FinishCooldown: return visit("finish-cooldown", 1, false);
    }
}

std::string ScreenTour::keyOf(const std::string& kind, bool ofStage) {
    return ofStage ? formatText("stage%02d-%s", currentStage(), kind.c_str()) : kind;
}

void ScreenTour::visit(const std::string& kind, int most, bool ofStage) {
    const std::string key = keyOf(kind, ofStage);
    const int taken = taken_[key]++;
    if (taken >= most) return;
    visitNow(most > 1 ? formatText("%s-%d", key.c_str(), taken + 1) : key);
}

void ScreenTour::visitNow(const std::string& name) {
    if (!visitor_(name)) failed_ = true;
}

void ScreenTour::visitHelp() {
    if (!tapButton(pilot_, "onClickHelp")) return;
    pilot_.run(kSettleSeconds);
    visitNow("help-1");
    if (tapButton(pilot_, "onClickNext", findScreen<HelpLayer>())) {
        pilot_.run(kSettleSeconds);
        visitNow("help-2");
    }
    tapButton(pilot_, "onClickExit", findScreen<HelpLayer>());
    pilot_.run(kSettleSeconds);
}

// The last type of soldier is still locked at this point of the campaign.
void ScreenTour::visitEarlyUnlock() {
    if (!tapButton(pilot_, "onClickSoldier")) return;
    pilot_.run(kSettleSeconds);
    SoldierLvUpLayer* screen = LevelScene::shared()->getSoldierLayer();
    const int last = ConfigManager::shared()->getMonsterTypeNum() - 1;
    if (screen && tapCell(pilot_, *screen->getList(), last, SoldierLvUpLayer::kRowSize)) {
        pilot_.run(kSettleSeconds);
        visitNow("levelup-locked");
        if (tapButton(pilot_, "onClickLock", screen)) {
            pilot_.run(kSettleSeconds);
            visitNow("early-unlock");
            tapButton(pilot_, "onClickX", findScreen<LockPayLayer>());
            pilot_.run(kSettleSeconds);
        }
    }
    tapButton(pilot_, "onClickX", screen);
    pilot_.run(kSettleSeconds);
    if (tapButton(pilot_, "onClickArchitecture")) {
        pilot_.run(kSettleSeconds);
        visitNow("levelup-buildings");
        tapButton(pilot_, "onClickX", LevelScene::shared()->getSoldierLayer());
        pilot_.run(kSettleSeconds);
    }
}

void ScreenTour::visitPause() {
    pilot_.back();
    pilot_.run(kSettleSeconds);
    visit("pause");
    tapButton(pilot_, "onClickContinue", findScreen<PauseLayer>());
    pilot_.run(kSettleSeconds);
}

bool ScreenTour::loseStage(int stage) {
    Tactics idle = Tactics::plain(stage);
    idle.fights = false;
    isLosing_ = true;
    const std::optional<BattleReport> report =
        BattlePlayer(pilot_, idle, [this](Moment moment) { watch(moment); }).play(stage);
    isLosing_ = false;
    return report && !report->won;
}

void ScreenTour::visitLaneEnds() {
    const std::string key = formatText("stage%02d-lane", currentStage());
    if (taken_[key]++ > 0) return;
    for (const auto& [end, name] : {std::pair{1.0f, "right"}, {0.0f, "left"}}) {
        pilot_.tap(HUD::shared()->getRadarPoint(end));
        pilot_.run(kSettleSeconds);
        visitNow(key + "-" + name);
    }
    visitRingsAtEdges();
}

void ScreenTour::visitRingsAtEdges() {
    const float width = winSize().width;
    const float travel = std::max(0.0f, static_cast<float>(lane().getMaxLength()) - width);
    for (const auto& [right, edge] : {std::pair{true, "right"}, {false, "left"}}) {
        const std::vector<FoundationItem> spots = freeSpots();
        if (spots.empty()) return;
        const auto laneX = [](const FoundationItem& spot) { return spot.pos.x; };
        const Vec2 spot = right ? std::ranges::max(spots, {}, laneX).pos : std::ranges::min(spots, {}, laneX).pos;

        // The lane stands where the view puts the spot's middle on the edge, as far as the view goes.
        const float laneAt = right ? width - spot.x : -spot.x;
        const Vec2 radarPoint = HUD::shared()->getRadarPoint(travel > 0 ? std::clamp(-laneAt / travel, 0.0f, 1.0f) : 0);
        pilot_.tap(radarPoint);
        pilot_.run(kSettleSeconds);
        // The spot is tapped where it shows, as near the edge as a finger goes. A drop that lies there takes the
        // first tap.
        const Vec2 centre = lane().convertToWorldSpace(spot);
        for (int tap = 0; tap < kTapsToOpenRing && !BuildSelectRing::shared()->isVisible(); ++tap) {
            pilot_.tap({std::clamp(centre.x, kFingerFromEdge, width - kFingerFromEdge), centre.y});
            pilot_.run(kSettleSeconds);
        }
        const std::string name = formatText("stage%02d-ring-%s", currentStage(), edge);
        if (!BuildSelectRing::shared()->isVisible()) {
            std::fprintf(stderr, "lanehold-pilot: at %s the build ring did not open\n", name.c_str());
            failed_ = true;
            continue;
        }
        visitNow(name);
        // A touch on the radar closes the ring, and the view stays where it was.
        pilot_.tap(radarPoint);
        pilot_.run(kSettleSeconds);
    }
}

void ScreenTour::visitMap() {
    const float middle = winSize().width / 2;
    pilot_.run(kSettleSeconds);
    for (int picture = 1; picture <= kMostMapPictures; ++picture) {
        visitNow(formatText("map-%d", picture));
        const MapMarker* first = findMarker(1);
        if (first && tapPointOf(*first).x > 0) return;
        pilot_.drag({middle - kMapDragLength / 2, kMapDragY}, {middle + kMapDragLength / 2, kMapDragY},
                    kSettleSeconds / 2);
        pilot_.run(kSettleSeconds);
    }
}

}  // namespace lanehold
