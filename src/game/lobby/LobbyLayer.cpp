/*
 * Fills the lobby from the player's profile and turns its buttons into requests to the level
 * scene. `initLabel` is the central refresh: it updates gems, markers and hints, and remembers the
 * current flag, so it has to run before `initTeach` can point the guide at that flag. The map,
 * labels and sprites are bound by name from the layout and may be null. The "close" timeline
 * reports its end through a static callback, which starts the way into the battle.
 */
#include "game/lobby/LobbyLayer.h"

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/LevelScene.h"
#include "game/core/DebugDumps.h"
#include "game/hud/NewGuide.h"
#include "game/lobby/BigMapBar.h"
#include "game/lobby/FlagShow.h"
#include "game/lobby/UpgradeHints.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/AnalyticsManager.h"
#include "game/shell/BoundNodes.h"
#include "game/shell/LoadingLayer.h"
#include "game/shell/Switches.h"

namespace lanehold {
namespace {

// One upgrade window serves both buttons, and the mode tells it which of them opened it.
constexpr int kSoldierMode = 0;
constexpr int kBuildingMode = 1;

/// A window that opened behind the curtain would lie over the battle, or under the modal guide.
bool mayOpenWindow() {
    return !LevelScene::shared()->isChangingPlace();
}

// The upgrade window asks for one thing more than the help does: the scene must also be accepting
// touches.
bool mayOpenLevelUp() {
    return LevelScene::shared()->getCouldTouch() && mayOpenWindow();
}

}  // namespace

bool LobbyLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool LobbyLayer::bindMember(const MemberBinding& member) {
    return member.to("numberLabel", numberLabel_) || member.to("backMap", backMap_) ||
           member.to("effectBanSprite", effectBanSprite_) || member.to("musicBanSprite", musicBanSprite_) ||
           member.to("m_pArmyBlink", armyBlink_) || member.to("m_pTrapBlink", trapBlink_) ||
           member.to("m_pArmyTips", armyTips_) || member.to("m_pTrapTips", trapTips_) ||
           member.to("effectItem", effectItem_) || member.to("musicItem", musicItem_) ||
           member.to("settingItem", settingItem_) || member.to("lockSprite1", lockSprites_[0]) ||
           member.to("lockSprite2", lockSprites_[1]) || member.to("lockSprite3", lockSprites_[2]) ||
           member.to("bigStadge1", bigStadges_[0]) || member.to("bigStadge2", bigStadges_[1]) ||
           member.to("bigStadge3", bigStadges_[2]) || member.to("bigStadge4", bigStadges_[3]) ||
           member.to("topControls", controls_[0]) || member.to("bottomControls", controls_[1]);
}

LayoutHandler LobbyLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onTurnEffect", &LobbyLayer::onTurnEffect},
                           {"onTurnMusic", &LobbyLayer::onTurnMusic},
                           {"onClickSoldier", &LobbyLayer::onClickSoldier},
                           {"onClickArchitecture", &LobbyLayer::onClickArchitecture},
                           {"onClickHelp", &LobbyLayer::onClickHelp},
                           {"onClickTop1", &LobbyLayer::onClickTop1},
                           {"onClickTop2", &LobbyLayer::onClickTop2},
                           {"onClickTop3", &LobbyLayer::onClickTop3},
                           {"onClickTop4", &LobbyLayer::onClickTop4},
                           {"onClickSetting", &LobbyLayer::onClickSetting},
                           {"onClickMoreGame", &LobbyLayer::onClickMoreGame}});
}

LayoutHandler LobbyLayer::resolveTimelineCall(std::string_view name) {
    return exactHandlers(name, {{"introCallBack", &LobbyLayer::introCallBack}});
}

void LobbyLayer::postLoaded() {
    // The item's handler is empty, so it is taken off the screen and made unresponsive.
    if (settingItem_) {
        settingItem_->setVisible(false);
        settingItem_->setEnabled(false);
    }
    initEffectMusic();
    // Starts the calls of `update`, which coast the map and hide the controls under an open
    // window.
    scheduleUpdate();
}

void LobbyLayer::setShow(bool show) {
    if (show) initShow();
    setVisible(show);
    // `update` skips the names while the lobby is hidden, so they are placed here, after
    // `initData` may have rescaled the map.
    if (show && backMap_) backMap_->keepRegionNamesInView();
}

void LobbyLayer::initShow() {
    initData();
    // The pause screen has the same two switches.
    initEffectMusic();
}

void LobbyLayer::initData() {
    const float width = winSize().width;
    // Only a window narrower than the design squeezes the map, and only across: at three quarters
    // of the design width the scale is 0.75. On a wider window the scale is left as it is.
    if (backMap_ && width < kDesignWidth) backMap_->setScaleX(width / kDesignWidth);
}

void LobbyLayer::initLabel(bool intro) {
    clearCache();
    initData();
    dumpProfile();
    setDiamondNum(PlayerInfo::shared()->diamondNum.getValue());
    if (!backMap_) return;

    FlagShow* current = backMap_->refreshMarkers();
    // Without a current flag the previous one is kept, so `curFlag_` never falls back to null once
    // it has been set.
    if (current) curFlag_ = current;
    if (current && !intro) scrollToFlag(*current);
    showUpgradeHints();
    if (!intro) return;

    playAnimation("Intro");
    // The callback of "close" is still in place, and would draw the curtain again.
    getAnimManager()->setCompletionCallback({});
    // Tag 0 stands for no current flag and makes `playFlagAni` look for -1. The running star
    // timelines are stopped either way.
    playFlagAni(current ? current->getTag() : 0);
}

// Both buttons may blink together, but at most one tip is shown: when both kinds of upgrade can be
// paid for, the soldiers' tip wins.
void LobbyLayer::showUpgradeHints() {
    const bool soldier = canAffordSoldierUpgrade(*PlayerInfo::shared());
    const bool building = canAffordBuildingUpgrade(*PlayerInfo::shared());
    showIfBound(armyBlink_, soldier);
    showIfBound(trapBlink_, building);
    showIfBound(armyTips_, soldier);
    showIfBound(trapTips_, building && !soldier);
}

void LobbyLayer::setDiamondNum(int gems) {
    if (numberLabel_) numberLabel_->setString(std::to_string(gems));
}

void LobbyLayer::setCanTouch(bool canTouch) {
    if (backMap_) backMap_->setCanTouch(canTouch);
}

void LobbyLayer::playClose() {
    playAnimation("close");
    getAnimManager()->setCompletionCallback(LobbyLayerAnimCallback::onAnimCloseComplete);
}

void LobbyLayer::initTeach(int /*curtainType*/) {
    // The stage is the tag modulo 100, so a current flag with tag 101 gets the guide, while 102
    // returns here.
    if (!curFlag_ || curFlag_->getSmallLevel() != 1) return;

    playAppearing("Intro");
    setCanTouch(LevelScene::shared()->getCouldTouch());
    // The map has to come to rest first. The next line takes the flag's world position once, and a
    // map still coasting would carry the flag away from the guide. `backMap_` needs no check,
    // because `curFlag_` is only ever set from it.
    stopMapAt(*curFlag_);
    LevelScene::shared()->setNewGuideShow(true, backMap_->getWorldPosition(*curFlag_));
    if (NewGuide* guide = NewGuide::share()) {
        guide->playAnimation("dianjiqizi");
        guide->setTipsVisible(true);
    }
}

void LobbyLayer::playFlagAni(int tag) {
    if (!backMap_) return;
    stopFlagAni();
    for (FlagShow* flag : backMap_->getFlags()) {
        // The presenting flag is the one whose tag is smaller by one: with 103 as the current tag,
        // flag 102 plays its stars.
        if (flag->getTag() == tag - 1) flag->playStars();
    }
}

void LobbyLayer::stopFlagAni() {
    if (!backMap_) return;
    for (FlagShow* flag : backMap_->getFlags()) flag->stopAllActions();
}

void LobbyLayer::initEffectMusic() {
    // The ban sprites show the opposite of the switches: each is visible while its sound is off.
    showIfBound(effectBanSprite_, !isHaveEffect);
    showIfBound(musicBanSprite_, !isHaveMusic);
}

void LobbyLayer::onTurnEffect() {
    playUISoundEffect("onTurnEffect");
    isHaveEffect = !isHaveEffect;
    showIfBound(effectBanSprite_, !isHaveEffect);
}

void LobbyLayer::onTurnMusic() {
    playUISoundEffect("onTurnMusic");
    isHaveMusic = !isHaveMusic;
    showIfBound(musicBanSprite_, !isHaveMusic);
    // Flipping the switch does not touch a track that is already playing, so the music is started
    // or stopped here as well.
    if (isHaveMusic) {
        audio().playMusic(kLobbyMusic, true);
    } else {
        audio().stopMusic();
    }
}

void LobbyLayer::onClickSoldier() {
    if (!mayOpenLevelUp()) return;
    playUISoundEffect("onClickSoldier");
    AnalyticsManager::onOpenSoldierEvent();
    LevelScene::shared()->setSodierLevelUpLayerShow(true, kSoldierMode);
}

void LobbyLayer::onClickArchitecture() {
    if (!mayOpenLevelUp()) return;
    playUISoundEffect("onClickArchitecture");
    AnalyticsManager::onOpenTrapEvent();
    LevelScene::shared()->setSodierLevelUpLayerShow(true, kBuildingMode);
}

void LobbyLayer::onClickHelp() {
    if (!mayOpenWindow()) return;
    playUISoundEffect("onClickHelp");
    LevelScene::shared()->setHelpLayerShow(true);
}

void LobbyLayerAnimCallback::onAnimCloseComplete() {
    LevelScene* scene = LevelScene::shared();
    // The type is set before the curtain is shown, so that the curtain already leads to the battle
    // when it appears.
    scene->setLoadingLayerType(LT_ToBattle);
    scene->setLoadingLayerShow(true);
}

}  // namespace lanehold
