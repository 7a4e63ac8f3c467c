#include "game/shell/LoadingLayer.h"

#include <algorithm>
#include <vector>

#include "engine/input/SightGate.h"
#include "engine/scene/Director.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/LevelScene.h"
#include "game/lobby/LobbyLayer.h"

namespace lanehold {
namespace {

/// The curtain stays shut this long before the switch, and as long again after it.
constexpr float kCoveredSeconds = 1.0f;

}  // namespace

bool LoadingLayer::bindMember(const MemberBinding& member) {
    return member.to("textLabel", textLabel_);
}

LayoutHandler LoadingLayer::resolveTimelineCall(std::string_view name) {
    return handlers(name,
                    {{"callLoading", &LoadingLayer::callLoading}, {"loadingFinish", &LoadingLayer::loadingFinish}});
}

void LoadingLayer::playAni(bool firstHalf) {
    switch (type_) {
        case LT_StartUp: playAnimation(firstHalf ? "openBefore" : "open"); break;
        case LT_ToBattle: playAnimation(firstHalf ? "closeBefore" : "close"); break;
        case LT_ToLobby: playAnimation(firstHalf ? "closeBefore" : "open"); break;
        default: return;
    }
    switching_ = true;
}

void LoadingLayer::callLoading() {
    scheduleOnce("onLoadBegin", kCoveredSeconds, [this](float) { onLoadBegin(); });
}

void LoadingLayer::onLoadBegin() {
    LevelScene* scene = LevelScene::shared();
    if (!scene) return;

    switch (type_) {
        case LT_StartUp:
            scene->setLobbyLabel(false);
            playSecond();
            return;
        case LT_ToBattle:
            scene->setLobbyShow(false);
            scene->StartGame();
            break;
        case LT_ToLobby:
            scene->setLobbyShow(true);
            scene->returnHall();
            if (LobbyLayer* lobby = scene->getLobbyLayer()) lobby->stopFlagAni();
            break;
        default: return;
    }
    scheduleOnce("playSecond", kCoveredSeconds, [this](float) { playSecond(); });
}

void LoadingLayer::playSecond() {
    playAni(false);
}

void LoadingLayer::loadingFinish() {
    switching_ = false;
    LevelScene* scene = LevelScene::shared();
    // What stood over the hedges has been in sight all along; everything else comes into sight only now.
    std::vector<const Node*> inSight;
    if (scene) {
        for (const ObjRef<Node>& screen : scene->getChildren()) {
            if (screen->getZOrder() > getZOrder() && screen->isShown()) inSight.push_back(screen.get());
        }
    }
    finishSwitch(scene);
    if (scene) holdWhatComesIntoSight(*scene, inSight);
}

void LoadingLayer::finishSwitch(LevelScene* scene) {
    if (type_ == LT_ToBattle) return setVisible(false);

    LobbyLayer* lobby = scene ? scene->getLobbyLayer() : nullptr;
    if (!lobby) return;

    if (type_ == LT_StartUp) {
        lobby->playAppearing("Intro");
        lobby->initTeach(LT_StartUp);
        lobby->setCanTouch(scene->getCouldTouch());
    } else if (type_ == LT_ToLobby) {
        scene->setLobbyShow(true);
        scene->setLobbyLabel(true);
        // The bars slide in over the map as the curtain parts.
        holdWhileAppearing(*lobby, lobby->standsWholeAfter("Intro"));
        lobby->initTeach(LT_ToLobby);
        lobby->popAdvertisement();
    }
}

void LoadingLayer::holdWhatComesIntoSight(LevelScene& scene, const std::vector<const Node*>& inSight) {
    // A finger still tapping through the curtain, or a key pressed as it parts, was not meant for the map or the
    // battle that it opens on, nor for what comes up with them.
    SightGate& gate = Director::shared().sightGate();
    for (const ObjRef<Node>& screen : scene.getChildren()) {
        if (screen.get() == this || std::ranges::find(inSight, screen.get()) != inSight.end()) continue;
        gate.holdAtLeast(*screen, SightGate::kReactionSeconds);
    }
}

}  // namespace lanehold
