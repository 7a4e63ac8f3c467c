/*
 * Runs the pause screen from its opening to the way out the player picks. setShow(true) refreshes
 * the switches, items, labels and offer; a button then stores its choice in exit_ through
 * leaveBy() and starts the closing animation. The end of that animation comes back through
 * PauseLayerAnimCallback and shared() to closeAniComplete(), which hides the screen and carries
 * the choice out on the battle scene. The offer is a part of its own, dealt at each opening and
 * again after a purchase.
 */
#include "game/results/PauseLayer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/config/ConfigManager.h"
#include "game/config/GameEndConditionConfig.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Translation.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/StarEvaluationDataController.h"
#include "game/shell/AnalyticsManager.h"
#include "game/shell/BoundNodes.h"
#include "game/shell/Switches.h"

namespace lanehold {
namespace {

constexpr Color3 kObtainedColor{127, 252, 60};
constexpr const char* kHeldStarPicture = "texture/pause.pkg/pauseStarSel.png";
constexpr const char* kMissingStarPicture = "texture/pause.pkg/pauseStarNor.png";
constexpr bool kLooped = true;

/// Binds "name1" to the first field, "name2" to the second, and so on.
template <class Field, std::size_t Count>
bool bindNumbered(const MemberBinding& member, const std::string& name, std::array<Field, Count>& fields) {
    for (std::size_t i = 0; i < Count; ++i) {
        if (member.to(name + std::to_string(i + 1), fields[i])) return true;
    }
    // False lets the chain in bindMember() go on to its next name.
    return false;
}

}  // namespace

PauseLayer::PauseLayer() {
    shared_ = this;
    setTouchEnabled(true);
}

PauseLayer::~PauseLayer() {
    // A newer screen may already have registered itself, and destroying an older one must not
    // clear that pointer.
    if (shared_ == this) shared_ = nullptr;
}

bool PauseLayer::bindMember(const MemberBinding& member) {
    return member.to("topicLabel", topicLabel_) || member.to("titleLabel", titleLabel_) ||
           member.to("contentLabel", contentLabel_) || bindNumbered(member, "conditionLabel", conditionLabels_) ||
           bindNumbered(member, "resultLabel", resultLabels_) || bindNumbered(member, "starSprite", starSprites_) ||
           bindNumbered(member, "requireSprite", requireSprites_) || member.to("effectBanSprite", effectBanSprite_) ||
           member.to("musicBanSprite", musicBanSprite_) || offer_.bindMember(member);
}

LayoutHandler PauseLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onClickX", &PauseLayer::onClickX},
                           {"onClickContinue", &PauseLayer::onClickContinue},
                           {"onClickHall", &PauseLayer::onClickHall},
                           {"onClickRestart", &PauseLayer::onClickRestart},
                           {"onTurnEffect", &PauseLayer::onTurnEffect},
                           {"onTurnMusic", &PauseLayer::onTurnMusic},
                           {"onClickBuy", &PauseLayer::onClickBuy}});
}

void PauseLayer::setShow(bool show) {
    if (!show) {
        // The offer's figure goes before the closing animation starts, not when it ends.
        offer_.removeAnimation();
        playClosing("close");
        getAnimManager()->setCompletionCallback(PauseLayerAnimCallback::onAnimCloseComplete);
        return;
    }
    // A closing that no button asked for, by a direct setShow(false), therefore resumes the
    // battle.
    exit_ = Exit::Continue;
    initEffectMusic();
    initShow();
    setLabel();
    playAppearing("show");
    // Drops the callback set by the previous closing. If it were still there when "show" ends,
    // closeAniComplete() would hide the screen just opened and resume the battle.
    getAnimManager()->setCompletionCallback({});
    setVisible(true);
}

void PauseLayer::initEffectMusic() {
    showIfBound(effectBanSprite_, !isHaveEffect);
    showIfBound(musicBanSprite_, !isHaveMusic);
}

void PauseLayer::initShow() {
    showCollectedItems(requireSprites_);
}

void PauseLayer::setLabel() {
    // Without level data the count stays 0: the star pictures all show as missing, the texts keep
    // what they had, and an offer is still dealt.
    int stars = 0;
    if (const LevelAttributeItem* level = BattleLevelDataManager::shared()->getLevelAttribute()) {
        showText(topicLabel_, localText(level->name));
        stars = showConditions(*level);
        const GameEndCondition* end = ConfigManager::shared()->getGameEndCondition(level->endConditionIdx);
        showText(contentLabel_, end ? localText(end->winCondition) : "");
    }
    for (int i = 0; i < kStarConditions; ++i) {
        // The pictures fill from the first one by count, not by condition. If the third condition
        // alone is met, the first star is lit, while the colour of the third row tells which
        // condition earned it.
        ResourceManager::shared()->updateSpriteTextureByImagePath(starSprites_[i],
                                                                  i < stars ? kHeldStarPicture : kMissingStarPicture);
    }
    dealPromotion();
}

int PauseLayer::showConditions(const LevelAttributeItem& level) {
    const StarEvaluationDataController* stars = StarEvaluationDataController::shared();
    int held = 0;
    for (int i = 0; i < kStarConditions; ++i) {
        const std::string key = starDescriptionKey(level, i);
        // An empty key marks a condition the level does not have: its progress stays blank and it
        // cannot count as a star, whatever the controller would say.
        const bool obtained = !key.empty() && stars->isObtainStar(i);
        setCondition(i, localText(key), key.empty() ? "" : std::to_string(stars->getCurProgress(i)), obtained);
        if (obtained) ++held;
    }
    return held;
}

void PauseLayer::setCondition(int index, std::string_view text, std::string_view progress, bool obtained) {
    // White is set explicitly, so a row that was coloured as obtained at an earlier opening does
    // not keep that colour.
    const Color3 color = obtained ? kObtainedColor : kWhite;
    showText(conditionLabels_[index], text, color);
    showText(resultLabels_[index], progress, color);
}

void PauseLayer::dealPromotion() {
    offer_.deal(&PromotionInfoConfig::info::pauseWeight);
}

void PauseLayer::leaveBy(Exit exit) {
    // Only stored here; closeAniComplete() reads it when the animation ends. A further call before
    // then replaces the choice.
    exit_ = exit;
    setShow(false);
}

void PauseLayer::closeAniComplete() {
    setVisible(false);
    LevelScene* scene = LevelScene::shared();
    switch (exit_) {
        case Exit::Continue: scene->resumeFromPause(); break;
        case Exit::Lobby:
            // The back key may have let the battle run on while the screen closed.
            scene->pauseGame();
            scene->leaveForLobby();
            break;
        case Exit::Restart: scene->reStartGame(); break;
        // The value before the first opening: a closing that early hides the screen and leaves the
        // battle as it is.
        case Exit::None: break;
    }
}

void PauseLayer::onClickX() {
    playUISoundEffect("onClickX");
    leaveBy(Exit::Continue);
}

void PauseLayer::onClickContinue() {
    playUISoundEffect("onClickContinue");
    leaveBy(Exit::Continue);
}

void PauseLayer::onClickHall() {
    playUISoundEffect("onClickHall");
    leaveBy(Exit::Lobby);
}

void PauseLayer::onClickRestart() {
    playUISoundEffect("onClickRestart");
    leaveBy(Exit::Restart);
}

void PauseLayer::onTurnEffect() {
    // Called before the flag flips, so this call still runs under the old setting.
    playUISoundEffect("onTurnEffect");
    isHaveEffect = !isHaveEffect;
    initEffectMusic();
}

void PauseLayer::onTurnMusic() {
    playUISoundEffect("onTurnMusic");
    isHaveMusic = !isHaveMusic;
    initEffectMusic();
    if (!isHaveMusic) {
        // Switching off stops the music, and switching on starts the level's track by name. With
        // no level data nothing is played, though the switch still changes.
        audio().stopMusic();
    } else if (const LevelAttributeItem* level = BattleLevelDataManager::shared()->getLevelAttribute()) {
        audio().playMusic(level->backGroundMusicName, kLooped);
    }
}

void PauseLayer::onClickBuy() {
    // Reported at each press, whether or not a purchase follows.
    AnalyticsManager::onPuaseCountRecommend(PlayerInfo::shared()->getOnBattleLevel());
    const OfferPanel::Purchase bought = offer_.buy();
    // A new offer is dealt only after a sale; a refused purchase or the unlock popup leaves the
    // current one. `bought` still holds the kind that was sold after the deal has replaced the
    // row, which the next test needs.
    if (bought != OfferPanel::Purchase::None) dealPromotion();
    if (bought == OfferPanel::Purchase::Soldier) RoadLevelLayer::shared()->lockCallBack();
}

void PauseLayerAnimCallback::onAnimCloseComplete() {
    // A static callback has no instance of its own, and the screen may have been destroyed while
    // it was closing, so the pointer is fetched and tested here.
    if (PauseLayer* pause = PauseLayer::shared()) pause->closeAniComplete();
}

}  // namespace lanehold
