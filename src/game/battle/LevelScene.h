#pragma once

#include <string>

#include "engine/base/ObjRef.h"
#include "engine/scene/Scene.h"

namespace lanehold {

class CurProgress;
class DropOutGoodsLayer;
class FinishCoolDownLayer;
class GamblingMachine;
class GameResultLayer;
class HelpLayer;
class HelpTalkLayer;
class HUD;
class LastDayBomb;
class LoadingLayer;
class LobbyLayer;
class LockPayLayer;
class MonsterBar;
class NewGuide;
class PauseLayer;
class PlayerInfo;
class PushWindowLayer;
class RoadLevelLayer;
class shoudongxuanze;
class skillGuide;
class SoldierLvUpLayer;
class TalkLayer;
class TransmitBelt;
class UIManager;
class UnlockLayer;

/// Which kind of screen has the player's attention.
enum class SceneState : int {
    Stopped = 0,
    Lobby = 2,
    /// The briefing, the level-up screen or its cooldown dialog is open, over the lobby or over a result.
    Window = 3,
    Battle = 6,
    /// The battle waits behind the pause screen or the slot machine.
    Frozen = 7,
    Result = 8,
};

/// The one scene after the title. It loads each screen once, keeps it as a child and shows or hides it on request.
/// A screen whose layout failed to load stays null, and requests for it do nothing.
class LevelScene : public Scene {
public:
    LevelScene();
    ~LevelScene() override;
    static LevelScene* create() { return makeAutoreleased<LevelScene>(); }
    /// Null before the title has closed.
    static LevelScene* shared();

    /// Takes over from the running scene, behind the curtain. The start-up loaders come first.
    virtual void runThisScene();
    void onEnter() override;

    // The start-up loaders, in the order they must run: the profile needs the tables, and of two screens the later
    // one is asked for a touch first.
    void loadingLobby();
    void lodingPushWindowLayer();
    void loadingHelp();
    void loadingSodierLevelUpLayer();
    void loadingFcdLayer();
    void loadingLockPayLayer();
    void loadingRes();
    void loadingPlayerInfo();
    void loadingRoadLayer();
    void loadingTb();
    void loadingHsLayer();
    void loadingGbm();
    void loadingSkillGuide();
    void loadingNewGuide();

    // These screens are not offered, so there is nothing to load.
    void loadingSettingLayer() {}
    void loadingAboutGameLayer() {}
    void loadingHelperLayer() {}
    void loadingTrapUpgradeSelectLayer() {}
    void loadingTrapUpgradeLayer() {}
    void loadingThemeSelectLayer() {}
    // `loadingWin` builds the start menu and the level and difficulty selection, and nothing calls it.
    void loadingWin();
    void loadingSelectLevelLayer();
    void loadingSeclectDifficultyLayer();
    void loadingStartLayer();

    /// Starts the way from the lobby into the current level.
    void lobbyPlayClose();
    /// Brings up the current level behind the curtain, or goes back to the lobby when it cannot be played.
    void StartGame();
    /// Binds the current level's tables to the battle data and resets it. The level must be playable.
    void initBattleData();
    void reStartGame();
    void nextBattleLevel();
    /// Draws the curtain that leads from a battle or its result to the lobby.
    void leaveForLobby();
    /// Clears the battle away. The curtain calls it while it covers the screen.
    void returnHall();
    /// Continues a lost battle.
    void rescueGame();

    void pauseGame();
    void resumeGame();
    /// Freezes the battle for a talk, during which the back key does nothing.
    void stopLevel();
    /// Resumes the battle only if it is still the slot machine that holds it.
    void resumeFromGbm();
    /// The same for the pause screen, which may still be closing when something else has stopped the battle.
    void resumeFromPause();
    /// Hides a story talk and the slot machine, which would swallow every touch once the battle is over.
    void dismissInterruptions();

    SceneState getSceneState() const;
    bool isInGame() const { return getSceneState() == SceneState::Battle; }
    /// From the choice to leave the lobby or the battle, or from launch, until the curtain has opened.
    bool isChangingPlace() const;
    bool getCouldTouch() const { return couldTouch_; }
    /// Closes the topmost window, or else steps out: battle to pause and back, result to lobby, lobby to quit.
    void keyBackClicked();
    /// Keeps what was gained since the last save. For every way of quitting.
    void saveBeforeQuit();

    PlayerInfo* getPlayerInfo() const { return playerInfo_; }
    std::string localString(const std::string& key) const;
    int getDiamond() const;
    /// A negative amount spends. It never refuses: the caller tests the price first.
    void addDiamond(int amount, bool save);
    int getDropOutDiamonTime() const;
    /// Saves the profile.
    void setDropOutDiamonTime(int seconds);
    int getBoxTime() const;
    /// Saves the profile.
    void setBoxTime(int seconds);

    void setLobbyShow(bool show);
    void setLobbyLabel(bool intro);
    void setPushWindowLayerShow(bool show);
    void setHelpLayerShow(bool show);
    /// Mode 0 is the soldiers, 1 the buildings.
    void setSodierLevelUpLayerShow(bool show, int mode);
    void setgFcdLayerShow(bool show, int mode, Node* caller);
    void setFcdPrice(int price);
    void setLockPayShow(bool show, const std::string& place);
    void setLockPayIndex(int index);
    void setLockPayType(int type);
    /// Loads the popup afresh, which makes it the first to be asked for a touch.
    void reloadLockPayLayer();
    void setLoadingLayerType(int type);
    /// Showing starts the curtain's first half.
    void setLoadingLayerShow(bool show);

    void setTbShow(bool show);
    void setHsShow(bool show);
    /// Freezes a running battle, whether it shows or hides the machine.
    void setGbmShow(bool show);
    void setSkGuideShow(bool show, Vec2 screenPoint);
    void setNewGuideShow(bool show, Vec2 screenPoint);
    void setNewGuideShow(bool show);
    void setTalkShow(bool show, const std::string& talkPath);
    void setTalkAllVisable(bool visible);
    void setHelpTalkShow(bool show, const std::string& talkPath);
    /// Showing does nothing unless the battle is running.
    void setPauseLayerShow(bool show);
    void setGameResultLayerShow(bool show);

    LobbyLayer* getLobbyLayer() const { return lobby_; }
    /// Whether the briefing, the help or the level-up screen lies over the lobby.
    bool isLobbyWindowShown() const;
    SoldierLvUpLayer* getSoldierLayer() const { return levelUp_; }
    LoadingLayer* getLoadingLayer() const { return curtain_; }
    TransmitBelt* getTb() const { return cardBelt_; }
    shoudongxuanze* getHs() const { return handSelect_; }
    /// Where collected battle resource flies to, in world space.
    Vec2 getAddBattleResourcePos() const;

    // What only dormant screens ask for; the sources are in dormant/. Such a screen answers once it is a child.

    void setStartLayerShow(bool show);
    /// Shows the level selection, whatever `show` says, back at its first chapter.
    void setSelectLevelLayerShow(bool show, int bigLevel);
    void setSelectDifficultyLayerShow(int bigLevel, int smallLevel);
    /// Closes the level and difficulty selection. Nothing starts the stage that they chose.
    void battleLevel(int bigLevel, int smallLevel, int difficulty);
    void initGameLevel() {}
    /// The battle figures' panel, hidden, and with its pause button hidden.
    void loadingGameBattleDataLayer();
    void loadingTrapLockDescriptionLayer();
    /// Describes the trap's lock in the popup and shows it, without the popup's opening timeline.
    void setTrapLockDescriptionShow(const std::string& trapId);
    /// The building upgrade buttons of the bottom-left corner, hidden.
    void loadingLowerLeftFloatWinLayer();
    /// Shows the build bubble at a point of the scene, making it the first time.
    void setTrapBuildBubbleShow(Vec2 point);
    /// Where the countdown of a level's opening ends. The ready-go opens every level, so there is nothing to do.
    void startLevel();
    /// The bubble over a built trap offers these, but buildings are neither sold nor moved.
    void sellTrap() {}
    void beginMoveTrap() {}
    /// That overlay has nothing to hide: its continue button changes nothing.
    void setPauseDemoLayerShow(bool /*show*/) {}
    /// Puts the exit panel in the upper-left corner, and starts the music while it is on.
    void createEndGameLayer();
    /// Leaves this scene for the one beneath; without one, the game ends.
    void exitGame();
    void setTrapUpgradeSelectLayerShow(bool show);
    void setTrapUpgradeLayerShow(const std::string& trapId);
    bool isInTrapUpgreadeCooldownTime() const;
    /// Pays, ends the building cooldown and saves. The caller tests the balance.
    void clearUpgradeTrapCooldownTime(int gems);
    void refreshTrapUpgradeCD();
    void upgradeTrapLevel(const std::string& trapId, int cooldownTime, int price);
    void upgradeTrapEndure(const std::string& trapId, int cooldownTime, int price);
    void upgradeTrapBuild(const std::string& trapId, int cooldownTime, int price);
    /// Those three levels are not saved, so they cost nothing and start no cooldown.
    void upgradeTrap(const std::string& /*trapId*/, int /*cooldownTime*/, int /*price*/) {}
    /// The game has neither gold nor floors.
    int getMoney() const { return 0; }
    void addMoney(int /*amount*/ = 0) {}
    void changeFloorTheme(const std::string& /*themeId*/) {}
    void openThemeSelectLayer(const std::string& /*themeId*/, int /*floor*/) {}

private:
    struct Placement;

    /// Null unless a screen of that class was added.
    template <class Screen>
    Screen* findDormant() const {
        for (Node* child : getChildren()) {
            if (auto* screen = dynamic_cast<Screen*>(child)) return screen;
        }
        return nullptr;
    }

    template <class Screen>
    Screen* addScreen(Screen* screen, const Placement& placement);
    template <class Screen>
    Screen* loadScreen(const Placement& placement);
    template <class Screen>
    Screen* loadHiddenScreen(const Placement& placement);

    void loadingLoadingLayer();
    void loadingLastDayBomb();
    void loadingMonstarBar();
    void loadingDropOutGoodsLayer();
    void loadingHUD();
    void loadingCPLayer();
    void loadingTalkLayer();
    void loadingHelpTalkLayer();
    void loadingPauseLayer();
    void loadingGameResultLayer();
    void loadingUnlockLayer();

    void startFirstBattle();
    void startLaterBattle();
    void raiseOverlaysAboveBattleScreens();
    void showBattleScreens(bool show);
    void showSummonBarOrCardBelt();
    void clearBattleOverlays();
    void stayInLobby();
    bool closeTopmostWindow();
    void quitGame();

    /// Never `Window`: windows close themselves, so that state is read off their visibility.
    SceneState stateBeneathWindows_ = SceneState::Stopped;
    bool bFirstStartGame_ = true;
    bool couldTouch_ = true;
    /// From the choice to leave the lobby or the battle until the curtain has made the switch.
    bool leaving_ = false;
    bool gbmHoldsBattle_ = false;

    PlayerInfo* playerInfo_ = nullptr;
    ObjRef<UIManager> uiManager_;

    LobbyLayer* lobby_ = nullptr;
    PushWindowLayer* briefing_ = nullptr;
    HelpLayer* help_ = nullptr;
    SoldierLvUpLayer* levelUp_ = nullptr;
    FinishCoolDownLayer* finishCooldown_ = nullptr;
    LockPayLayer* earlyUnlock_ = nullptr;
    LoadingLayer* curtain_ = nullptr;

    RoadLevelLayer* battle_ = nullptr;
    TransmitBelt* cardBelt_ = nullptr;
    shoudongxuanze* handSelect_ = nullptr;
    GamblingMachine* slotMachine_ = nullptr;
    skillGuide* skillGuide_ = nullptr;
    NewGuide* newGuide_ = nullptr;
    LastDayBomb* bombSweep_ = nullptr;
    MonsterBar* summonBar_ = nullptr;
    DropOutGoodsLayer* drops_ = nullptr;
    HUD* hud_ = nullptr;
    CurProgress* starProgress_ = nullptr;
    TalkLayer* talk_ = nullptr;
    HelpTalkLayer* helpTalk_ = nullptr;
    PauseLayer* pause_ = nullptr;
    GameResultLayer* result_ = nullptr;
    UnlockLayer* unlock_ = nullptr;
};

}  // namespace lanehold
