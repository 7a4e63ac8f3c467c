/*
 * Drives the title screen from its switches to the start of the game. The layout's names reach
 * members and handlers through bindMember and resolveMenuHandler; WelcomeScene then attaches the
 * timeline manager and calls initEffectMusic and playAni. Pressing start sets off a chain: a music
 * fade if music is on, the "close" animation, and then WelcomeAnimCallback, which builds a
 * LevelScene and runs it. The flags isHaveEffect and isHaveMusic are the state that the handlers
 * flip and the ban marks mirror.
 */
#include "game/shell/WelcomeLayer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/core/BackGroundMusicManager.h"
#include "game/core/ResourceManager.h"
#include "game/shell/AnalyticsAgent.h"
#include "game/shell/Switches.h"
#include "game/shell/WebLinks.h"

namespace lanehold {
namespace {

constexpr const char* kTitleMusic = "backgroundmusic.mp3";
constexpr bool kLooped = true;
constexpr float kMusicFadeInSeconds = 1.0f;
constexpr float kMusicFadeOutSeconds = 0.1f;

}  // namespace

bool WelcomeLayer::init() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    return UIBase::init();
}

// The chain stops at the first binding that returns true. The result is false when none of the six
// names takes the member.
bool WelcomeLayer::bindMember(const MemberBinding& member) {
    return member.to("menuEffectItem", menuEffectItem_) || member.to("menuMusicItem", menuMusicItem_) ||
           member.to("effectBanSprite", effectBanSprite_) || member.to("musicBanSprite", musicBanSprite_) ||
           member.to("backGround", backGround_) || member.to("bgSp", bgSp_);
}

// The strings are the handler names written in the layout, so renaming a method here leaves its
// string as it is.
LayoutHandler WelcomeLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onTurnEffect", &WelcomeLayer::onTurnEffect},
                           {"onTurnMusic", &WelcomeLayer::onTurnMusic},
                           {"onStartGame", &WelcomeLayer::onStartGame},
                           {"onClickWeb", &WelcomeLayer::onClickWeb}});
}

// Run once at the start and again after each flip, since the marks do not follow the flags by
// themselves. A sprite that the layout did not bind is skipped.
void WelcomeLayer::initEffectMusic() {
    if (effectBanSprite_) effectBanSprite_->setVisible(!isHaveEffect);
    if (musicBanSprite_) musicBanSprite_->setVisible(!isHaveMusic);
}

// Needs the timeline manager, which the scene attaches just before, because the title is read
// without one.
void WelcomeLayer::playAni() {
    playAnimation("Intro");
    BackGroundMusicManager::shared()->fadeIn(this, {}, kTitleMusic, kLooped, kMusicFadeInSeconds);
}

void WelcomeLayer::keyBackClicked() {
    logLine("WelcomeLayer::keyBackClicked");
    // Analytics is closed first, while the program is still running normally; the director's end
    // comes last.
    AnalyticsAgent::shared().end();
    Director::shared().end();
}

void WelcomeLayer::keyMenuClicked() {
    logLine("WelcomeLayer::keyMenuClicked");
}

// The sound is requested before the flip, so the request is made under the old setting.
void WelcomeLayer::onTurnEffect() {
    playUISoundEffect("onTurnEffect");
    isHaveEffect = !isHaveEffect;
    initEffectMusic();
}

void WelcomeLayer::onTurnMusic() {
    playUISoundEffect("onTurnMusic");
    isHaveMusic = !isHaveMusic;
    initEffectMusic();
    // The flag has already been flipped: true means that the player has just turned the music on,
    // and the title track is started anew.
    if (isHaveMusic) {
        audio().playMusic(kTitleMusic, kLooped);
    } else {
        audio().stopMusic();
    }
}

void WelcomeLayer::onStartGame(Node* sender) {
    playUISoundEffect("onStartGame");
    // A disabled button cannot be pressed again during the fade and the closing animation, which
    // would otherwise start the chain twice.
    if (auto* button = dynamic_cast<MenuItem*>(sender)) button->setEnabled(false);
    // With the music off, a fade would never call back.
    if (isHaveMusic) {
        BackGroundMusicManager::shared()->fadeOut(
            this, [this](Node*) { fadeOutCallBack(); }, kMusicFadeOutSeconds);
    } else {
        fadeOutCallBack();
    }
}

void WelcomeLayer::onClickWeb() {
    openTitleLink();
}

// Reached from the end of the fade or directly from onStartGame. The scene change hangs on the
// completion callback, so it waits until the animation has played.
void WelcomeLayer::fadeOutCallBack() {
    playAnimation("close");
    getAnimManager()->setCompletionCallback(WelcomeAnimCallback::onAnimCloseComplete);
}

// Static and without any use of the title layer, so it depends on nothing that the title holds.
// The bitmap fonts are preloaded before the screens, and runThisScene stands last so that each
// loading call has been made before the scene runs.
void WelcomeAnimCallback::onAnimCloseComplete() {
    LevelScene* scene = LevelScene::create();
    ResourceManager::shared()->preloadBMFont();

    scene->loadingLobby();
    scene->lodingPushWindowLayer();
    scene->loadingHelp();
    scene->loadingSodierLevelUpLayer();
    scene->loadingFcdLayer();
    scene->loadingLockPayLayer();

    scene->loadingRes();
    scene->loadingPlayerInfo();

    scene->loadingRoadLayer();
    scene->loadingTb();
    scene->loadingHsLayer();
    scene->loadingGbm();
    scene->loadingSkillGuide();
    scene->loadingNewGuide();

    scene->loadingSettingLayer();
    scene->loadingAboutGameLayer();
    scene->loadingHelperLayer();

    scene->runThisScene();
}

}  // namespace lanehold
