#include "game/shell/LoadingLayer.h"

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
    if (type_ == LT_ToBattle) return setVisible(false);

    LevelScene* scene = LevelScene::shared();
    LobbyLayer* lobby = scene ? scene->getLobbyLayer() : nullptr;
    if (!lobby) return;

    if (type_ == LT_StartUp) {
        lobby->playAnimation("Intro");
        lobby->initTeach(LT_StartUp);
        lobby->setCanTouch(scene->getCouldTouch());
    } else if (type_ == LT_ToLobby) {
        scene->setLobbyShow(true);
        scene->setLobbyLabel(true);
        lobby->initTeach(LT_ToLobby);
        lobby->popAdvertisement();
    }
}

}  // namespace lanehold
