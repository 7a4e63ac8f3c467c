/*
 * Sets up, starts and clears the battle on the lane. initGameLevel() resets the state, loads the
 * scenery and lane, prepares the waves and starts the update; openBattle() later readies the
 * units, health and HUD and starts the level's clock and music. clearBattle() takes the scenery,
 * the lane and its helpers down, and both restartGame() and returnHall() begin with it. The
 * widgets made in initLevel() outlive the battles, so they are reset rather than rebuilt. Level
 * data must be bound by LevelScene::initBattleData() before initGameLevel() reads it.
 */
#include "game/battle/RoadLevelLayer.h"

#include <cstdio>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/battle/BackgroundLayer.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/LevelAction.h"
#include "game/battle/LevelActionController.h"
#include "game/battle/LevelScene.h"
#include "game/battle/MonsterUISelect.h"
#include "game/battle/RoadNode.h"
#include "game/combat/AutoRemoveManager.h"
#include "game/combat/LastDayBomb.h"
#include "game/combat/StrongPointController.h"
#include "game/combat/Trap.h"
#include "game/config/ConfigManager.h"
#include "game/config/GameEndConditionConfig.h"
#include "game/config/RoadSceneLayersConfig.h"
#include "game/core/BackGroundMusicManager.h"
#include "game/core/LoadResource.h"
#include "game/hud/BuildSelectRing.h"
#include "game/hud/HUD.h"
#include "game/hud/InGamePrompt.h"
#include "game/hud/InGameReadyGo.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/UIHero.h"
#include "game/monsters/MonsterController.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/AnalyticsManager.h"
#include "game/shell/Switches.h"
#include "game/shell/UIBase.h"
#include "game/shell/UIManager.h"

namespace lanehold {
namespace {

constexpr float kReadyDelay = 0.5f;
constexpr int kFirstWave = 1;
// Passed as the health of a side that has no stronghold.
constexpr int kNoHealthRule = -1;
constexpr int kNoTimeLimit = -1;

// Scenery layers count up from here, so as many as 90 of them stay below the ring at 100.
constexpr int kFirstSceneryZ = 10;
constexpr int kRingZ = 100;
constexpr int kPromptZ = 102;
constexpr int kHeroPadZ = 102;
constexpr int kReadyGoZ = 103;

// Left of the screen's edge, where the ring waits out of sight.
constexpr Vec2 kRingParkingPlace{-100, 100};
constexpr float kPromptY = 460;
constexpr float kHeroPadFromRight = 250;
constexpr float kHeroPadY = 180;

// The layer created last. It is null until a first layer exists.
RoadLevelLayer* sharedLayer = nullptr;

/// The width of a screen of lane, in points, which one bomb covers.
constexpr int kLaneScreen = static_cast<int>(kLayoutSize.width);

/// One for each screen of lane; an overhang of a single point gets none.
constexpr int bombsFor(int laneLength) {
    // With a screen of 960, lanes of 960 and 961 points get 1 bomb, and 962 points get 2.
    return (laneLength + kLaneScreen - 2) / kLaneScreen;
}

// Returns null, with nothing added to the parent, when the layout cannot be loaded; users of ring_
// and heroPad_ check for that.
template <class Widget>
Widget* addWidget(Node& parent, const char* layoutFile, int zOrder, Vec2 position) {
    Widget* widget = UIManager::shared()->load<Widget>(layoutFile);
    if (widget) {
        widget->setPosition(position);
        parent.addChild(widget, zOrder);
    }
    return widget;
}

void addPlayTime(SafeNum& timer, float seconds) {
    // The sum is cut to whole seconds: 100 plus 42.8 is stored as 142, and the fraction is lost.
    timer.setValue(static_cast<int>(static_cast<float>(timer.getValue()) + seconds));
}

}  // namespace

RoadLevelLayer::RoadLevelLayer() {
    sharedLayer = this;
}

RoadLevelLayer::~RoadLevelLayer() {
    AutoRemoveManager::shared()->clearAll();
    // A newer layer may have registered itself already, and its entry must survive the end of this
    // one.
    if (sharedLayer == this) sharedLayer = nullptr;
}

RoadLevelLayer* RoadLevelLayer::shared() {
    return sharedLayer;
}

bool RoadLevelLayer::init() {
    setTouchEnabled(true);
    // Stays hidden until initGameLevel() has a battle to show.
    setVisible(false);
    setKeypadEnabled(true);
    initLevel();
    levelAction_ = LevelAction::create();
    return true;
}

// Runs once per layer. What it loads stays through clearBattle(), which merely hides the ring.
void RoadLevelLayer::initLevel() {
    LoadResource::loadNpcAvatar();
    LoadResource::loadTrapAvatar();
    LoadResource::loadAllBulletAvatar();
    LoadResource::loadAllVisualEffectAvatar();

    const Rect screen = Rect::at({}, winSize());
    ring_ = addWidget<BuildSelectRing>(*this, "ccb/BuildSelectRing.ccbi", kRingZ, kRingParkingPlace);
    readyGo_ = addWidget<InGameReadyGo>(*this, "ccb/InGameReadyGo.ccbi", kReadyGoZ, screen.center());
    if (auto* prompt =
            addWidget<InGamePrompt>(*this, "ccb/InGamePrompt.ccbi", kPromptZ, {screen.width / 2, kPromptY})) {
        prompt->setIconImage("", false);
        prompt->setLabelStr("");
    }
    heroPad_ = addWidget<UIHero>(*this, "ccb/UIHero.ccbi", kHeroPadZ, {screen.width - kHeroPadFromRight, kHeroPadY});
}

void RoadLevelLayer::initGameLevel() {
    setVisible(true);
    const PlayerInfo& player = *PlayerInfo::shared();
    roadSeletedTraps_ = player.roadSeletedTraps;
    roadSeletedSoldier_ = player.roadSeletedSoldier;

    // The state is reset before the layers load, because resetting the camera afterwards would
    // undo the range set below. That range in turn needs the lane that loadAllLayers() creates.
    resetBattleState();
    loadAllLayers();
    camera_.initRange(-getCameraTravel(), 0);

    curTime_ = 0;
    levelState_ = LS_Ready;
    readyGoEnd_ = false;
    // With the clock at 0 the ready delay ends at 0.5 seconds.
    readyEndTime_ = curTime_ + kReadyDelay;
    bHandSelect_ = false;
    teachMarks_ = {};
    initWaves();
    showFiguresBeforeReady();
    // Comes last, so the first update finds the lane, the waves and the state in place.
    scheduleUpdate();
}

// The battle screens stay up from one battle to the next, and a battle is readied only once the forces are chosen.
// Until then they show this battle's time, goals and resource, and empty summon slots.
void RoadLevelLayer::showFiguresBeforeReady() {
    if (!road_) return;
    initRadar();
    BattleLevelDataManager::shared()->getPlayerBattleData()->readyLevel();
    if (MonsterBar* bar = MonsterBar::shared()) {
        bar->reset();
        // Blanks the slots until readySummonBar() fills them through
        // MonsterController::updataMonsterUI().
        for (int slot = 0; slot < MonsterBar::kSlotCount; ++slot) bar->setIndexInfo(slot, "", 0, false, 1);
    }
}

// Serves both ends of a battle: initGameLevel() calls it before loading and returnHall() after
// clearing. Besides the waves and the camera it lets go of any drag, aim or held button, so no
// touch carries over into the next battle.
void RoadLevelLayer::resetBattleState() {
    mainWave_.reset();
    cardWave_.reset();
    delayedSpawns_.clear();
    monsterManager_.reset();
    camera_.reset();

    drag_.reset();
    releaseOperateTrapID();
    aiming_ = false;
    bIconTouched_ = false;
    lanePointerShown_ = false;
    if (heroPad_) {
        heroPad_->releaseButtons();
        heroPad_->setVisible(false);
    }
}

// Builds the scenery from the level's layer set. The zOrder grows by one per layer, so the third
// lies at 12. The set needs a lane, because its length decides the number of bombs.
void RoadLevelLayer::loadAllLayers() {
    int zOrder = kFirstSceneryZ;
    for (const auto& layer : ConfigManager::shared()->getRoadSceneLayersConfig(levelRow().layersName)->layers) {
        const Vec2 position{static_cast<float>(layer.xPos), static_cast<float>(layer.yPos)};
        if (layer.bRoad) {
            // Of several lanes in one set the last counts.
            removeChild(road_);
            road_ = RoadNode::create();
            addChild(road_, zOrder);
            road_->setMaxLength(layer.width);
            road_->loadBackground(layer.ccbi, position);
            std::puts("loadAllLayers  road");
        } else {
            BackgroundLayer* background = backgrounds_.emplace_back(BackgroundLayer::create());
            background->setLayerNode(UIManager::shared()->loadFromFile(layer.ccbi), position, layer.width);
            addChild(background, zOrder);
            std::puts("loadAllLayers  uiLayer");
        }
        ++zOrder;
    }
    // Waits until the loop is done, since the lane can come after a background in the list and the
    // travel of the camera goes by it.
    for (BackgroundLayer* background : backgrounds_) background->fitTo(getCameraTravel(), winSize().width);

    LastDayBomb::shared()->setBombNum(bombsFor(road_->getMaxLength()));
    LastDayBomb::shared()->initBomb();
}

void RoadLevelLayer::initWaves() {
    const BattleLevel& level = *PlayerInfo::shared()->battleLevel;
    // The same LevelAction serves every battle of this layer, so the items of the previous one are
    // dropped before new ones are read.
    levelAction_->reset();
    LevelActionController::initLevelAction(levelAction_, ConfigManager::shared()->getLevelActionConfig(
                                                             level.bigLevel, level.smallLevel, level.levelDifficulty));

    const BattleLevelDataManager& data = *BattleLevelDataManager::shared();
    LevelController::initDynamic(curTime_, mainWave_, data.getLevelConfig(), kFirstWave);
    // On other levels cardWave_ stays as resetBattleState() left it.
    if (isCardLevel()) LevelController::initDynamic(curTime_, cardWave_, data.getCardConfig(), kFirstWave);
    for (LevelActionItem* item : levelAction_->getItems()) {
        LevelController::initDynamic(curTime_, item->getWaveDynamic(), data.getLevelConfig(), kFirstWave);
        // An action's waves are prepared from the same level configuration as the main wave but
        // start switched off; the flag is set after initDynamic() so that it holds.
        item->getWaveDynamic().active = false;
    }
}

// Both steps use the same curTime_, so units placed by readyLevel() and the level's start share
// one time.
void RoadLevelLayer::openBattle() {
    readyLevel(curTime_);
    startLevel(curTime_);
    tickTowerIcon();
    BackGroundMusicManager::shared()->fadeIn(this, {}, levelRow().backGroundMusicName, true, kMusicFadeSeconds);
}

void RoadLevelLayer::readyLevel(float time) {
    std::puts("RoadLevelLayer::readyLevel");
    readySummonBar();
    road_->startLevel();
    initBattleData(time);
    // Repeats the call from showFiguresBeforeReady(), now that road_->startLevel() has run, so the
    // camp icons follow the strongholds as the battle opens.
    initRadar();
    if (ring_) ring_->calTrapData();

    const BattleLevel& level = *PlayerInfo::shared()->battleLevel;
    MonsterController::addPresetNpc(
        time, ConfigManager::shared()->getPresetConfig(level.bigLevel, level.smallLevel, level.levelDifficulty), road_);
    StrongPointController::initLevelStrongPoint(time, road_);
    gameRealEnd_ = false;
    // Clears what the battle before may have left, so a new battle does not begin with a result
    // still due.
    resultOwed_ = false;
}

// Also used by lockCallBack() to refresh the bar in mid-battle. On card levels it hides the bar
// and leaves its contents and callback alone.
void RoadLevelLayer::readySummonBar() {
    MonsterBar* bar = MonsterBar::shared();
    if (!bar) return;
    bar->setVisible(!isCardLevel());
    if (isCardLevel()) return;
    bar->playAnimation("fly_out");
    bar->reset();
    bar->setCallback(MonsterUISelect::create());
    MonsterController::updataMonsterUI();
}

void RoadLevelLayer::initBattleData(float /*time*/) {
    BattleLevelDataManager* data = BattleLevelDataManager::shared();
    data->getPlayerBattleData()->readyLevel();
    for (TeamType team : {TT_Player, TT_Enemy}) {
        const Trap* camp = road_->getStronghold(team);
        // The flag is true for the player here, while setCampIconShow() in initRadar() takes true
        // for the enemy.
        data->setHealth(team == TT_Player, camp ? camp->getMaxHealth() : kNoHealthRule);
    }
}

void RoadLevelLayer::initRadar() {
    HUD* hud = HUD::shared();
    if (!hud) return;
    hud->initData(road_->getMaxLength(), PlayerInfo::shared()->diamondNum.getValue());

    if (const GameEndCondition* end = BattleLevelDataManager::shared()->getEndCondition()) {
        // The HUD counts in whole seconds, so a limit of 90.5 is shown as 90.
        hud->initTime(static_cast<int>(end->remainTime));
        hud->initGoal(end->ourCountType, end->ourCountNum, end->enemyCountType, end->enemyCountNum);
    } else {
        hud->initTime(kNoTimeLimit);
        hud->initGoal(0, 0, 0, 0);
    }

    for (TeamType team : {TT_Player, TT_Enemy}) {
        const Trap* camp = road_->getStronghold(team);
        // A camp that is missing or has no health left gets no icon; a missing one reports
        // position 0.
        hud->setCampIconShow(team == TT_Enemy, camp && camp->getHealth() > 0, camp ? camp->getPositionX() : 0);
    }
}

void RoadLevelLayer::startLevel(float time) {
    PlayerInfo& player = *PlayerInfo::shared();
    AnalyticsManager::onStartLevel(player.getOnBattleLevel());

    // The play time is still that of the battle before this one.
    addPlayTime(player.boxTime, levelBattleTime_);
    addPlayTime(player.gamblingTime, levelBattleTime_);
    // Reset only after both timers have taken the old value; clearBattle() leaves it alone so that
    // it is still there at this point.
    levelBattleTime_ = 0;
    BattleLevelDataManager::shared()->getPlayerBattleData()->startLevel(time);
}

// Brings new unlocks into a paused battle and does nothing unless bPauseGame() holds. Skill
// buildings are added only when the player picked neither traps nor soldiers by hand; otherwise
// the chosen forces stay as they are.
void RoadLevelLayer::lockCallBack() {
    if (!bPauseGame()) return;
    BattleLevelDataManager::shared()->reloadPlayerBattleData();
    readySummonBar();
    if (roadSeletedTraps_.empty() && roadSeletedSoldier_.empty()) {
        road_->addMissingSkillBuildings();
        towerIcons_.refreshLocks();
        tickTowerIcon();
    }
}

// Clears first, then binds the level's data, then sets up, because initGameLevel() reads the waves
// and the layer set from that data. The belt is hidden here, and LevelScene::reStartGame() shows
// it again if the new level uses cards.
void RoadLevelLayer::restartGame() {
    clearBattle();
    LevelScene::shared()->setTbShow(false);
    LevelScene::shared()->initBattleData();
    initGameLevel();
}

void RoadLevelLayer::returnHall() {
    clearBattle();
    // Set after clearBattle() has stopped the update, so no tick runs with this state and a lane
    // that is gone.
    levelState_ = LS_None;
    setVisible(false);
    BackGroundMusicManager::shared()->fadeIn(this, {}, kLobbyMusic, true, kMusicFadeSeconds);
    if (isHaveMusic) audio().playMusic(kLobbyMusic, true);
    resetBattleState();
}

void RoadLevelLayer::clearBattle() {
    // Stops the update first, since the lane and the scenery that it works on are removed below.
    unscheduleUpdate();
    resultOwed_ = false;
    closeAllWin();
    AutoRemoveManager::shared()->clearAll();
    towerIcons_.clear();
    // road_ is null from here until loadAllLayers() makes a new lane, which is how
    // LevelScene::rescueGame() can tell that no battle is set up.
    removeChild(std::exchange(road_, nullptr));
    for (BackgroundLayer* background : backgrounds_) removeChild(background);
    backgrounds_.clear();
    if (LastDayBomb* sweep = LastDayBomb::shared()) sweep->removeAllBomb();
}

void RoadLevelLayer::closeAllWin() {
    if (ring_) ring_->setVisible(false);
}

void RoadLevelLayer::keyBackClicked() {
    logLine("RoadLevelLayer::keyBackClicked");
    // The scene decides what the back key does, because it knows which windows lie over the
    // battle.
    LevelScene::shared()->keyBackClicked();
}

void RoadLevelLayer::keyMenuClicked() {
    logLine("RoadLevelLayer::keyMenuClicked");
}

}  // namespace lanehold
