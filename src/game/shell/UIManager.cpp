/*
 * Builds the table that turns class names in layout files into screens, and reads layouts through
 * it. A screen's path is fixed: LayoutReader builds the tree, the root is cast to UIBase, the
 * timeline manager is attached, and postLoaded runs last. The table in loaders_ is filled once by
 * init and is used by each later load, so init has to run before loadFromFile. The manager made
 * last can also be reached through shared, by a file-level pointer that constructor and destructor
 * maintain.
 */
#include "game/shell/UIManager.h"

#include "engine/base/Log.h"
#include "engine/layout/TimelineManager.h"
#include "game/combat/Bomb.h"
#include "game/core/ProfileManager.h"
#include "game/hud/BuildSelectRing.h"
#include "game/hud/CurProgress.h"
#include "game/hud/HUD.h"
#include "game/hud/HelpTalkLayer.h"
#include "game/hud/InGamePrompt.h"
#include "game/hud/InGameReadyGo.h"
#include "game/hud/InGameTowerIcon.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/NewGuide.h"
#include "game/hud/TalkLayer.h"
#include "game/hud/TransmitBelt.h"
#include "game/hud/UIBarrack.h"
#include "game/hud/UIHero.h"
#include "game/hud/shoudongxuanze.h"
#include "game/hud/skillGuide.h"
#include "game/lobby/BigMapBar.h"
#include "game/lobby/FlagShow.h"
#include "game/lobby/HelpLayer.h"
#include "game/lobby/HoleShow.h"
#include "game/lobby/LobbyLayer.h"
#include "game/lobby/PushWindowLayer.h"
#include "game/lobby/dormant/AboutGameLayer.h"
#include "game/lobby/dormant/HelperLayer.h"
#include "game/lobby/dormant/SettingLayer.h"
#include "game/profile/UnlockLayer.h"
#include "game/results/GameResultLayer.h"
#include "game/results/PauseLayer.h"
#include "game/shell/LoadingLayer.h"
#include "game/shell/UILoader.h"
#include "game/shell/dormant/Charging.h"
#include "game/upgrades/FinishCoolDownLayer.h"
#include "game/upgrades/GamblingMachine.h"
#include "game/upgrades/LockPayLayer.h"
#include "game/upgrades/SoldierLvUpLayer.h"

namespace lanehold {
namespace {

// A plain pointer that owns nothing: it does not keep the manager alive, and the destructor has to
// clear it.
UIManager* latestManager = nullptr;

}  // namespace

UIManager* UIManager::shared() {
    return latestManager;
}

// The manager is published here, before init runs, so shared can already return it while loaders_
// is still empty.
UIManager::UIManager() {
    latestManager = this;
}

// The comparison protects a newer manager. With A made and then B, destroying A leaves the pointer
// at B, while destroying B sets it to null even if A still lives.
UIManager::~UIManager() {
    if (latestManager == this) latestManager = nullptr;
}

// Each string is the class name that a layout uses, so it has to match the layout's spelling
// exactly, lower-case names included. Registering builds no screen: a loader calls the class's
// create only when it is invoked. WelcomeLayer is absent because WelcomeScene reads it through
// UILoader::readAlone.
bool UIManager::init() {
    loaders_ = LoaderLibrary::create();
    loaders_->add("MonsterBar", UILoader<MonsterBar>::loader());
    loaders_->add("UISimple", UILoader<UISimple>::loader());
    loaders_->add("NewGuide", UILoader<NewGuide>::loader());
    loaders_->add("TalkLayer", UILoader<TalkLayer>::loader());
    loaders_->add("HoleShow", UILoader<HoleShow>::loader());
    loaders_->add("FlagShow", UILoader<FlagShow>::loader());
    loaders_->add("BigMapBar", UILoader<BigMapBar>::loader());
    loaders_->add("LobbyLayer", UILoader<LobbyLayer>::loader());
    loaders_->add("LoadingLayer", UILoader<LoadingLayer>::loader());
    loaders_->add("PushWindowLayer", UILoader<PushWindowLayer>::loader());
    loaders_->add("BuildSelectRing", UILoader<BuildSelectRing>::loader());
    loaders_->add("InGameReadyGo", UILoader<InGameReadyGo>::loader());
    loaders_->add("InGamePrompt", UILoader<InGamePrompt>::loader());
    loaders_->add("HUD", UILoader<HUD>::loader());
    loaders_->add("GameResultLayer", UILoader<GameResultLayer>::loader());
    loaders_->add("UnlockLayer", UILoader<UnlockLayer>::loader());
    loaders_->add("Bomb", UILoader<Bomb>::loader());
    loaders_->add("shoudongxuanze", UILoader<shoudongxuanze>::loader());
    loaders_->add("GamblingMachine", UILoader<GamblingMachine>::loader());
    loaders_->add("TransmitBelt", UILoader<TransmitBelt>::loader());
    loaders_->add("AboutGameLayer", UILoader<AboutGameLayer>::loader());
    loaders_->add("SettingLayer", UILoader<SettingLayer>::loader());
    loaders_->add("HelperLayer", UILoader<HelperLayer>::loader());
    loaders_->add("HelpTalkLayer", UILoader<HelpTalkLayer>::loader());
    loaders_->add("CurProgress", UILoader<CurProgress>::loader());
    loaders_->add("PauseLayer", UILoader<PauseLayer>::loader());
    loaders_->add("HelpLayer", UILoader<HelpLayer>::loader());
    loaders_->add("UIBarrack", UILoader<UIBarrack>::loader());
    loaders_->add("Charging", UILoader<Charging>::loader());
    loaders_->add("FinishCoolDownLayer", UILoader<FinishCoolDownLayer>::loader());
    loaders_->add("SoldierLvUpLayer", UILoader<SoldierLvUpLayer>::loader());
    loaders_->add("InGameTowerIcon", UILoader<InGameTowerIcon>::loader());
    loaders_->add("UIHero", UILoader<UIHero>::loader());
    loaders_->add("LockPayLayer", UILoader<LockPayLayer>::loader());
    loaders_->add("skillGuide", UILoader<skillGuide>::loader());
    return true;
}

UIBase* UIManager::loadFromFile(const std::string& path, const Ref* /*owner*/) {
    // Being static, the counter is registered on the first call and reused after that. The timing
    // object lives until the function returns, so postLoaded falls within its span.
    static const int counter = ProfileManager::instance()->reg("loadUI");
    const ProfileTime timing(counter);

    // A dynamic_cast of null gives null, so the one check below covers both an unreadable file and
    // a root that is no screen.
    auto* screen = dynamic_cast<UIBase*>(LayoutReader(loaders_).read(path));
    if (!screen) {
        logLine("Load UI error! file = %s", path.c_str());
        softAssert(false, "a layout gave no screen");
        return nullptr;
    }
    // The timeline manager goes in before postLoaded, so that a screen's postLoaded can already
    // play animations. The narrower cast in load comes later still: a screen of the wrong class
    // has had its postLoaded by the time load returns null.
    screen->setAnimManager(TimelineManager::of(screen));
    screen->postLoaded();
    return screen;
}

}  // namespace lanehold
