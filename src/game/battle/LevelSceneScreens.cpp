/*
 * Loads the scene's screens and gives the rest of the game null-tolerant switches for them. The
 * loading methods pass a Placement through loadScreen(), loadHiddenScreen() or addScreen(), which
 * attach the screen to the scene, and keep the result in a member. A layout that fails to load
 * leaves that member null, and the setters then do nothing. Some loaders return early when their
 * screen exists; the others build a new one on each call, so a caller that reloads must remove the
 * old screen first. The soldier panel must be loaded before the early unlock panel, which is given
 * a pointer to it.
 */
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/combat/DropOutGoodsLayer.h"
#include "game/combat/LastDayBomb.h"
#include "game/config/ConfigManager.h"
#include "game/core/ResourceManager.h"
#include "game/hud/CurProgress.h"
#include "game/hud/HUD.h"
#include "game/hud/HelpTalkLayer.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/NewGuide.h"
#include "game/hud/TalkLayer.h"
#include "game/hud/TransmitBelt.h"
#include "game/hud/shoudongxuanze.h"
#include "game/hud/skillGuide.h"
#include "game/lobby/HelpLayer.h"
#include "game/lobby/LobbyLayer.h"
#include "game/lobby/PushWindowLayer.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/UnlockLayer.h"
#include "game/results/GameResultLayer.h"
#include "game/results/PauseLayer.h"
#include "game/shell/LoadingLayer.h"
#include "game/shell/UIManager.h"
#include "game/upgrades/FinishCoolDownLayer.h"
#include "game/upgrades/GamblingMachine.h"
#include "game/upgrades/LockPayLayer.h"
#include "game/upgrades/SoldierLvUpLayer.h"

namespace lanehold {

/// Where a screen comes from and where it lies in the scene.
struct LevelScene::Placement {
    // Stays null for screens that are built in code by their own create() and handed to
    // addScreen().
    const char* layoutFile = nullptr;
    int zOrder = 0;
    int tag = kNoTag;
};

namespace {

constexpr Vec2 kSummonBarPosition{0, 16};
/// The belt ends in its stump, flush with the screen's right edge, at every width.
constexpr float kCardBeltStumpEnd = 890;
// Height of the belt; its x depends on the window width and is worked out in loadingTb().
constexpr float kCardBeltY = 16;
constexpr float kStarProgressScale = 0.7f;
constexpr float kStarProgressFromRight = 100;
constexpr float kStarProgressY = 500;

}  // namespace

// Attaches a screen and returns it unchanged. A null screen is passed through without being added,
// so callers can assign the result directly and test it afterwards.
template <class Screen>
Screen* LevelScene::addScreen(Screen* screen, const Placement& placement) {
    if (screen) addChild(screen, placement.zOrder, placement.tag);
    return screen;
}

template <class Screen>
Screen* LevelScene::loadScreen(const Placement& placement) {
    return addScreen(uiManager_->load<Screen>(placement.layoutFile), placement);
}

// Hides the screen with plain setVisible(), so the screen's own setShow() logic does not run at
// load time.
template <class Screen>
Screen* LevelScene::loadHiddenScreen(const Placement& placement) {
    Screen* screen = loadScreen<Screen>(placement);
    if (screen) screen->setVisible(false);
    return screen;
}

void LevelScene::loadingLobby() {
    lobby_ = loadScreen<LobbyLayer>({.layoutFile = "ccb/LobbyLayer.ccbi", .zOrder = 101, .tag = 98});
}

void LevelScene::lodingPushWindowLayer() {
    briefing_ = loadHiddenScreen<PushWindowLayer>({.layoutFile = "ccb/PushWindowLayer.ccbi", .zOrder = 103});
}

void LevelScene::loadingHelp() {
    // Loaded visible and then closed through HelpLayer::setShow(), unlike the screens that
    // loadHiddenScreen() merely makes invisible.
    help_ = loadScreen<HelpLayer>({.layoutFile = "ccb/helpLayer.ccbi", .zOrder = 113});
    setHelpLayerShow(false);
}

// Runs again in raiseOverlaysAboveBattleScreens(), which removes the earlier panel first. The
// table has to be set up anew each time because the panel is a new object.
void LevelScene::loadingSodierLevelUpLayer() {
    levelUp_ = loadHiddenScreen<SoldierLvUpLayer>({.layoutFile = "ccb/SoldierLevelUp1.ccbi", .zOrder = 105});
    if (levelUp_) levelUp_->initTable();
}

void LevelScene::loadingFcdLayer() {
    finishCooldown_ =
        loadHiddenScreen<FinishCoolDownLayer>({.layoutFile = "ccb/FinishCoolDownLayer.ccbi", .zOrder = 105});
}

void LevelScene::loadingLockPayLayer() {
    earlyUnlock_ = loadHiddenScreen<LockPayLayer>({.layoutFile = "ccb/LockPay.ccbi", .zOrder = 134});
    // The pointer is taken once, at load. Whenever levelUp_ is replaced, reloadLockPayLayer() must
    // follow so that this panel refers to the current one.
    if (earlyUnlock_) earlyUnlock_->setLevelUpLayer(levelUp_);
}

void LevelScene::reloadLockPayLayer() {
    removeChild(earlyUnlock_);
    loadingLockPayLayer();
}

void LevelScene::loadingRes() {
    // The numbered log lines bracket the steps: a log that stops at _1 points to the resources,
    // one that stops at _2 to the configuration tables.
    logLine("LevelScene::loadingRes_0");
    // The title screen has loaded the language.
    logLine("LevelScene::loadingRes_1");
    loadAllResource(ResourceManager::shared(), this);
    logLine("LevelScene::loadingRes_2");
    ConfigManager::shared()->loadAllConfig();
    logLine("LevelScene::loadingRes_3");
}

void LevelScene::loadingPlayerInfo() {
    playerInfo_->loadData();
}

void LevelScene::loadingRoadLayer() {
    std::puts("\nloadingRoadLayer");
    // Needs no hiding here, since RoadLevelLayer::init() makes the layer invisible and
    // initGameLevel() shows it when a battle is set up.
    battle_ = addScreen(RoadLevelLayer::create(), {.zOrder = 71});
}

void LevelScene::loadingTb() {
    cardBelt_ = loadScreen<TransmitBelt>({.layoutFile = "ccb/chuansongdai.ccbi", .zOrder = 89, .tag = 89});
    // Moves the belt with the window width so that its stump meets the right edge: at a width of
    // 960 x is 70, at 1136 it is 246.
    if (cardBelt_) cardBelt_->setPosition(winSize().width - kCardBeltStumpEnd, kCardBeltY);
    setTbShow(false);
}

void LevelScene::loadingHsLayer() {
    handSelect_ =
        loadHiddenScreen<shoudongxuanze>({.layoutFile = "ccb/shoudongxuanze.ccbi", .zOrder = 130, .tag = 130});
    if (handSelect_) handSelect_->initTable();
}

void LevelScene::loadingGbm() {
    slotMachine_ = loadHiddenScreen<GamblingMachine>({.layoutFile = "ccb/laohuji.ccbi", .zOrder = 119, .tag = 119});
    if (slotMachine_) slotMachine_->initTable();
}

void LevelScene::loadingSkillGuide() {
    skillGuide_ = loadHiddenScreen<skillGuide>({.layoutFile = "ccb/skillGuide.ccbi", .zOrder = 120, .tag = 120});
    // Centres the guide in the window; a window of 960 by 640 gives (480, 320).
    if (skillGuide_) skillGuide_->setPosition(Rect::at({}, winSize()).center());
}

void LevelScene::loadingNewGuide() {
    newGuide_ = loadHiddenScreen<NewGuide>({.layoutFile = "ccb/newGuide.ccbi", .zOrder = 116, .tag = 116});
}

void LevelScene::loadingLoadingLayer() {
    curtain_ = loadScreen<LoadingLayer>({.layoutFile = "ccb/LoadingScene.ccbi", .zOrder = 102});
    // The curtain starts its animation as soon as it is loaded, so it is up from the beginning.
    setLoadingLayerShow(true);
}

void LevelScene::loadingLastDayBomb() {
    // An existing sweep is kept, so its bombs are handled through the same object from battle to
    // battle.
    if (bombSweep_) return;
    bombSweep_ = addScreen(LastDayBomb::create(), {.zOrder = 96, .tag = 95});
    bombSweep_->setShow(false);
}

void LevelScene::loadingMonstarBar() {
    if (summonBar_) return;
    summonBar_ = loadScreen<MonsterBar>({.layoutFile = "ccb/MonsterBar2.ccbi", .zOrder = 88, .tag = 87});
    if (!summonBar_) return;
    summonBar_->setPosition(kSummonBarPosition);
    // Covers the first battle; for later ones startLaterBattle() makes this call, since the bar is
    // not loaded again.
    summonBar_->checkAutoPcik();
}

void LevelScene::loadingDropOutGoodsLayer() {
    if (!drops_) drops_ = addScreen(DropOutGoodsLayer::create(), {.zOrder = 92, .tag = 91});
}

void LevelScene::loadingHUD() {
    if (hud_) return;
    hud_ = loadScreen<HUD>({.layoutFile = "ccb/HUD.ccbi", .zOrder = 90, .tag = 88});
    if (!hud_) return;
    // Puts the HUD one background height below the window's top: with a window 640 high and a
    // background 60 high, y is 580.
    hud_->setPosition(0, winSize().height - hud_->getBkgSize().height);
    hud_->checkAutoPick();
}

// Has no check for an existing screen and relies on being called from startFirstBattle(), which
// runs once per scene.
void LevelScene::loadingCPLayer() {
    starProgress_ = loadScreen<CurProgress>({.layoutFile = "ccb/dangqiandengji.ccbi", .zOrder = 91});
    if (!starProgress_) return;
    starProgress_->setScale(kStarProgressScale);
    // Keeps a fixed distance from the right edge: at a width of 960 x is 860.
    starProgress_->setPosition(winSize().width - kStarProgressFromRight, kStarProgressY);
    starProgress_->setVisible(true);
}

void LevelScene::loadingTalkLayer() {
    talk_ = loadHiddenScreen<TalkLayer>({.layoutFile = "ccb/TalkLayer.ccbi", .zOrder = 121});
}

void LevelScene::loadingHelpTalkLayer() {
    helpTalk_ = loadHiddenScreen<HelpTalkLayer>({.layoutFile = "ccb/HelpTalk.ccbi", .zOrder = 124});
}

void LevelScene::loadingPauseLayer() {
    if (!pause_) pause_ = loadHiddenScreen<PauseLayer>({.layoutFile = "ccb/PauseLayer.ccbi", .zOrder = 114});
}

void LevelScene::loadingGameResultLayer() {
    if (result_) return;
    result_ = loadHiddenScreen<GameResultLayer>({.layoutFile = "ccb/GameResultLayer.ccbi", .zOrder = 97, .tag = 89});
}

void LevelScene::loadingUnlockLayer() {
    if (unlock_) return;
    unlock_ = loadHiddenScreen<UnlockLayer>({.layoutFile = "ccb/UnlockLayer.ccbi", .zOrder = 98, .tag = 90});
}

void LevelScene::setLobbyShow(bool show) {
    if (lobby_) lobby_->setShow(show);
}

void LevelScene::setLobbyLabel(bool intro) {
    if (lobby_) lobby_->initLabel(intro);
}

void LevelScene::setPushWindowLayerShow(bool show) {
    if (briefing_) briefing_->setShow(show);
}

void LevelScene::setHelpLayerShow(bool show) {
    if (help_) help_->setShow(show);
}

// Looks at the briefing, the help and the soldier panel; a window that is not loaded counts as
// closed. The cooldown and early unlock panels do not count.
bool LevelScene::isLobbyWindowShown() const {
    const auto shown = [](const Node* screen) { return screen && screen->isVisible(); };
    return shown(briefing_) || shown(help_) || shown(levelUp_);
}

void LevelScene::setSodierLevelUpLayerShow(bool show, int mode) {
    if (levelUp_) levelUp_->setShow(show, mode);
}

void LevelScene::setgFcdLayerShow(bool show, int mode, Node* caller) {
    if (!finishCooldown_) return;
    // The caller is set before the panel opens or closes, so setShow() already finds the node that
    // asked for it.
    finishCooldown_->setCaller(caller);
    finishCooldown_->setShow(show, mode);
}

void LevelScene::setFcdPrice(int price) {
    if (finishCooldown_) finishCooldown_->setUpPrice(price);
}

void LevelScene::setLockPayShow(bool show, const std::string& place) {
    if (!earlyUnlock_) return;
    earlyUnlock_->setShow(show);
    earlyUnlock_->setPlace(place);
}

void LevelScene::setLockPayIndex(int index) {
    if (earlyUnlock_) earlyUnlock_->setIndex(index);
}

void LevelScene::setLockPayType(int type) {
    if (earlyUnlock_) earlyUnlock_->setType(type);
}

void LevelScene::setLoadingLayerType(int type) {
    if (curtain_) curtain_->setType(type);
}

// Showing also starts the animation, even when the curtain is already visible. Hiding changes
// visibility alone. The type should be set beforehand with setLoadingLayerType().
void LevelScene::setLoadingLayerShow(bool show) {
    if (!curtain_) return;
    curtain_->setVisible(show);
    if (show) curtain_->playAni(true);
}

void LevelScene::setTbShow(bool show) {
    if (cardBelt_) cardBelt_->setShow(show);
}

void LevelScene::setHsShow(bool show) {
    if (handSelect_) handSelect_->setShow(show);
}

void LevelScene::setSkGuideShow(bool show, Vec2 screenPoint) {
    if (skillGuide_) skillGuide_->setShow(show, screenPoint);
}

// Goes through the guide's own setShow() with a point on the screen. The overload without a point
// only switches visibility, which is what clearBattleOverlays() uses.
void LevelScene::setNewGuideShow(bool show, Vec2 screenPoint) {
    if (newGuide_) newGuide_->setShow(show, screenPoint);
}

void LevelScene::setNewGuideShow(bool show) {
    if (newGuide_) newGuide_->setVisible(show);
}

void LevelScene::setTalkShow(bool show, const std::string& talkPath) {
    if (!talk_) return;
    talk_->setVisible(show);
    // The talk is loaded only when showing; talkPath is ignored when the layer is hidden.
    if (show) talk_->initShow(talkPath);
}

void LevelScene::setTalkAllVisable(bool visible) {
    if (talk_) talk_->setAllVisable(visible);
}

void LevelScene::setHelpTalkShow(bool show, const std::string& talkPath) {
    if (!helpTalk_) return;
    helpTalk_->setVisible(show);
    if (show) helpTalk_->initShow(talkPath);
}

void LevelScene::setGameResultLayerShow(bool show) {
    if (!result_) return;
    result_->setShow(show);
    // Hiding the result leaves the state alone: returnHall() and reStartGame() set the state that
    // follows. Without a loaded result screen the state does not change at all.
    if (show) stateBeneathWindows_ = SceneState::Result;
}

Vec2 LevelScene::getAddBattleResourcePos() const {
    // Before the summon bar is loaded there is no such place, and callers get a default Vec2.
    return summonBar_ ? summonBar_->getAddResourcePos() : Vec2{};
}

}  // namespace lanehold
