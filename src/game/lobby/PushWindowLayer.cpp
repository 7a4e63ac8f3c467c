/*
 * Presents the chosen level before a battle: its goal, its star conditions, and the stars and
 * items saved for it. Opening selects the easy tab, fills the window from the configs and the
 * saved results, and plays a timeline. Closing stores a reason first, and only the end of the
 * closing timeline acts on it, going on to the battle or back to the map. The level comes from the
 * profile's `battleLevel`, so its chapter and stage must be set before the window opens. Timeline
 * ends arrive through static callbacks that find the window by its shared pointer.
 */
#include "game/lobby/PushWindowLayer.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>

#include "engine/layout/TimelineManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/config/GameEndConditionConfig.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/config/LevelProductConfig.h"
#include "game/config/StarEvaluationConfig.h"
#include "game/core/ResourceManager.h"
#include "game/core/Translation.h"
#include "game/hud/NewGuide.h"
#include "game/lobby/LobbyLayer.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/AnalyticsManager.h"

namespace lanehold {
namespace {

constexpr const char* kEmptySlot = "texture/pause.pkg/notRequire.png";
constexpr const char* kStarWon = "texture/pause.pkg/pauseStarSel.png";
constexpr const char* kStarMissing = "texture/pause.pkg/pauseStarNor.png";
/// A condition's star as drawn when its star was earned, and greyed and faded when it was not.
constexpr Color3 kEarnedTint = {255, 255, 255};
constexpr Color3 kUnearnedTint = {96, 96, 96};
constexpr std::uint8_t kUnearnedOpacity = 150;

/// Binds "name1" to the first sprite, "name2" to the second, and so on.
bool bindNumbered(const MemberBinding& member, const std::string& name, std::span<Sprite*> sprites) {
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        if (member.to(name + std::to_string(index + 1), sprites[index])) return true;
    }
    return false;
}

// Gives a reference into the profile, so a write through it, such as the difficulty set in
// `closeAniComplete`, changes the profile's own level. `battleLevel` must not be null.
BattleLevel& chosenLevel() {
    return *PlayerInfo::shared()->battleLevel;
}

const LevelAttributeItem* findChosenRow(LevelDifficulty difficulty) {
    const LevelAttributeConfig* chapter = ConfigManager::shared()->getLevelAttributeCfg(chosenLevel().bigLevel);
    // A chapter without a config gives null, so callers have to check the row before reading it.
    return chapter ? chapter->getLevelAttributeItem(chosenLevel().smallLevel, difficulty) : nullptr;
}

const std::string& describeStarCondition(const std::string& id) {
    std::string key;
    ConfigManager::shared()->getStarEvaluationDescription(id, key);
    return localText(key);
}

/// Whether the condition can fail once its progress has met its goal.
bool canFailAtItsGoal(const std::string& id) {
    const StarEvaluationCondition* condition = ConfigManager::shared()->getStarEvaluationCondition(id);
    if (!condition) return false;
    switch (condition->conditionType) {
        case SCT_Kills:
        case SCT_Damage:
        case SCT_Items:
        // This group counts as able to fail with any second value from 0 up, the summon and build
        // types below only with exactly 0. Other types and unknown ids never do.
        case SCT_BuildingsDestroyed: return condition->condition2 >= 0;
        case SCT_SummonsAtMost:
        case SCT_SummonsAtLeast:
        case SCT_BuildsAtMost:
        case SCT_BuildsAtLeast: return condition->condition2 == 0;
        default: return false;
    }
}

std::string describeGoal(const LevelAttributeItem& row) {
    const GameEndCondition* end = ConfigManager::shared()->getGameEndCondition(row.endConditionIdx);
    // A row without a known end condition gives an empty text, which clears the goal label.
    return end ? localText(end->winCondition) : std::string();
}

}  // namespace

// Judges each star by its saved progress, then brings the number into line with the saved total.
// Progress alone can claim too many, because some conditions can still fail after their goal is
// met. Those are struck out from the last star backwards until the count fits. Say all three goals
// are met, the saved total is 2, and the second and third can fail: the third is struck, and the
// second stays. Without a saved result no star is earned.
std::array<bool, kStarConditions> findEarnedStars(const LevelAttributeItem& row, const StarCollectionData* result) {
    std::array<bool, kStarConditions> earned{};
    if (!result) return earned;
    // The ids and the progress values must be in the same order, since the loop pairs them by
    // index.
    const std::array<const std::string*, kStarConditions> ids = {&row.starCondition.first, &row.starCondition.second,
                                                                 &row.starCondition.third};
    const std::array<int, kStarConditions> progress = {result->firstStarPro, result->secondStarPro,
                                                       result->thirdStarPro};
    int count = 0;
    for (std::size_t star = 0; star < earned.size(); ++star) {
        earned[star] = ConfigManager::shared()->isGetStar(*ids[star], progress[star]);
        count += earned[star];
    }
    // The index is unsigned, so it is compared before it is lowered: the body sees 2, 1 and 0, and
    // the loop ends without using a wrapped value.
    for (std::size_t star = earned.size(); star-- > 0 && count > result->starNum;) {
        if (earned[star] && canFailAtItsGoal(*ids[star])) {
            earned[star] = false;
            --count;
        }
    }
    return earned;
}

PushWindowLayer::~PushWindowLayer() {
    // The pointer is cleared only if it is still this window's, so a newer window stays
    // registered. Once it is null, a late timeline callback finds no window and does nothing.
    if (shared_ == this) shared_ = nullptr;
}

bool PushWindowLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool PushWindowLayer::bindMember(const MemberBinding& member) {
    return member.to("topicLabel", topicLabel_) || member.to("titleLabel", titleLabel_) ||
           member.to("contentLabel", contentLabel_) || member.to("conditionLabel1", conditions_[0].text) ||
           member.to("conditionLabel2", conditions_[1].text) || member.to("conditionLabel3", conditions_[2].text) ||
           member.to("resultLabel1", conditions_[0].result) || member.to("resultLabel2", conditions_[1].result) ||
           member.to("resultLabel3", conditions_[2].result) || member.to("conditionMark1", conditions_[0].mark) ||
           member.to("conditionMark2", conditions_[1].mark) || member.to("conditionMark3", conditions_[2].mark) ||
           bindNumbered(member, "requireSprite", requireSprites_) || bindNumbered(member, "starSprite", starSprites_) ||
           member.to("menuEasy", tabs_[LD_Easy]) || member.to("menuNormal", tabs_[LD_Normal]) ||
           member.to("menuDifficult", tabs_[LD_Hard]) || member.to("normalLock", normalLock_) ||
           member.to("difficultLock", difficultLock_) || member.to("easyStar", easyStar_) ||
           member.to("m_pFightBtn", fightButton_) || member.to("m_pMenu", menu_);
}

LayoutHandler PushWindowLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onStartFight", &PushWindowLayer::onStartFight},
                           {"onClickX", &PushWindowLayer::onClickX},
                           {"onClickEasy", &PushWindowLayer::onClickEasy},
                           {"onClickNormal", &PushWindowLayer::onClickNormal},
                           {"onClickDifficult", &PushWindowLayer::onClickDifficult}});
}

void PushWindowLayer::postLoaded() {
    // The difficulty tabs and their locks are kept out of view, as a fight started from this
    // window is always on easy. This has to wait until the layout is loaded, because the pointers
    // are null before they are bound.
    for (Node* node :
         std::initializer_list<Node*>{tabs_[0], tabs_[1], tabs_[2], easyStar_, normalLock_, difficultLock_}) {
        if (node) node->setVisible(false);
    }
}

void PushWindowLayer::setShow(bool show) {
    if (!show) {
        playClosing("close");
        // Closing only starts the timeline. The window stays visible, and `isClosing` can report
        // it, until `closeAniComplete` hides it.
        getAnimManager()->setCompletionCallback(PushWindowAnimCallback::onAnimCloseComplete);
        return;
    }
    // The tab comes first, because `initShow` looks up the config row and the saved result by
    // `curDifficulty_`.
    selectTab(LD_Easy);
    initShow();
    playAppearing("show");
    getAnimManager()->setCompletionCallback(PushWindowAnimCallback::onAnimOpenComplete);
    setVisible(true);
}

bool PushWindowLayer::isClosing() const {
    return isVisible() && getAnimManager()->runningName() == "close";
}

void PushWindowLayer::initShow() {
    const ConfigManager& configs = *ConfigManager::shared();
    const LevelAttributeItem* row = findChosenRow(curDifficulty_);
    // Everything is looked up before anything is drawn. If the row, its enemy config or its drops
    // are missing, the window keeps its former contents instead of showing a mixture of two
    // levels.
    if (!row || !configs.getLevelConfig(row->enemyProductCfg)) return;
    const LevelProductConfig* drops = configs.getProductCfg(row->normalDropOutCfg);
    if (!drops) return;

    const StarCollectionData* result = findSavedResult();
    showCollection(result, *drops);
    showStars(result ? result->starNum : 0);
    if (topicLabel_) topicLabel_->setString(localText(row->name));
    setFirstCondition(describeStarCondition(row->starCondition.first));
    setSecondCondition(describeStarCondition(row->starCondition.second));
    setThirdCondition(describeStarCondition(row->starCondition.third));
    showEarnedStars(*row, result);
    if (contentLabel_) contentLabel_->setString(describeGoal(*row));
}

const StarCollectionData* PushWindowLayer::findSavedResult() const {
    const BattleLevel& level = chosenLevel();
    const StarCollectionData* last = nullptr;
    for (const StarCollectionData* result : PlayerInfo::shared()->starCollectionDatas) {
        if (result && result->bigLevel == level.bigLevel && result->smallLevel == level.smallLevel &&
            result->levelDifficulty == curDifficulty_) {
            // The search goes on after a match, so of several records for the same level and
            // difficulty the last one counts.
            last = result;
        }
    }
    return last;
}

void PushWindowLayer::showCollection(const StarCollectionData* result, const LevelProductConfig& drops) {
    for (std::size_t slot = 0; slot < requireSprites_.size(); ++slot) {
        std::string image;
        // Slots past the end of the saved collection get the empty picture: with two items saved,
        // the third slot is already empty. Without a result all of them are.
        if (result && slot < result->collection.size()) {
            drops.getImagePathForCollect(result->collection[slot], image);
        } else {
            image = kEmptySlot;
        }
        ResourceManager::shared()->updateSpriteTextureByImagePath(requireSprites_[slot], image);
    }
}

void PushWindowLayer::showStars(int count) {
    if (count < 0 || count > std::ssize(starSprites_)) return;
    for (Sprite* star : starSprites_) {
        // Each sprite uses up one of the count: with 2, the first two see 2 and 1 and are drawn as
        // won, and the next sees 0 and is drawn as missing.
        ResourceManager::shared()->updateSpriteTextureByImagePath(star, count-- > 0 ? kStarWon : kStarMissing);
    }
}

// While `showStars` tells how many stars were won, this tells which conditions won them.
void PushWindowLayer::showEarnedStars(const LevelAttributeItem& row, const StarCollectionData* result) {
    const std::array<bool, kStarConditions> earned = findEarnedStars(row, result);
    for (std::size_t star = 0; star < earned.size(); ++star) {
        if (Sprite* mark = conditions_[star].mark) {
            mark->setColor(earned[star] ? kEarnedTint : kUnearnedTint);
            mark->setOpacity(earned[star] ? kOpaque : kUnearnedOpacity);
        }
    }
}

void PushWindowLayer::setCondition(const Condition& condition, const std::string& text) {
    if (condition.text) condition.text->setString(text);
    // The label for the result stays hidden, and the tint of the condition's mark tells instead
    // whether it was met.
    if (condition.result) condition.result->setVisible(false);
}

void PushWindowLayer::openAniComplete() {
    const bool isFirstLevel = chosenLevel().bigLevel == 1 && chosenLevel().smallLevel == 1;
    // The guide comes only on the very first level, and only while easy is the highest difficulty
    // the profile has there.
    if (isFirstLevel && PlayerInfo::shared()->maxDifInLevel(1, 1) == LD_Easy) pointGuideAtStart();
    // The callback has done its work. Left in place, it would run again at the end of the next
    // timeline that does not set its own.
    getAnimManager()->setCompletionCallback({});
}

void PushWindowLayer::pointGuideAtStart() {
    NewGuide* guide = NewGuide::share();
    if (!guide || !menu_ || !fightButton_) return;
    // The button's position is relative to the menu, so the menu has to convert it to the world
    // position that the guide is given.
    LevelScene::shared()->setNewGuideShow(true, menu_->convertToWorldSpace(fightButton_->getPosition()));
    guide->playAnimation("dianjiqizi");
    guide->setTipsVisible(false);
}

bool PushWindowLayer::selectTab(LevelDifficulty difficulty) {
    curDifficulty_ = difficulty;
    // The former tab is deselected before the new one is selected, so pressing the same tab again
    // leaves it selected. The result is then false, which spares `pressTab` a refill.
    MenuItem* previous = std::exchange(selectedTab_, tabs_[difficulty]);
    if (previous) previous->setSelected(false);
    if (selectedTab_) selectedTab_->setSelected(true);
    return selectedTab_ != previous;
}

void PushWindowLayer::pressTab(const char* handler, LevelDifficulty difficulty) {
    playUISoundEffect(handler);
    if (selectTab(difficulty)) initShow();
}

void PushWindowLayer::onStartFight() {
    playUISoundEffect("onStartFight");
    // The easy row is checked whichever tab is selected, because easy is what the battle will use.
    // Without that row the button only leads back to the map.
    closeFor(findChosenRow(LD_Easy) ? CloseReason::StartLevel : CloseReason::BackToMap);
    AnalyticsManager::onClickFightEvent();
}

void PushWindowLayer::onClickX() {
    playUISoundEffect("onClickX");
    closeFor(CloseReason::BackToMap);
}

void PushWindowLayer::closeFor(CloseReason reason) {
    // The reason has to be in place before the closing starts, since `closeAniComplete` chooses
    // its way by it.
    closeReason_ = reason;
    setShow(false);
    // The guide is modal: left on a button that is gone, it would lock the lobby.
    LevelScene::shared()->setNewGuideShow(false, {});
}

void PushWindowLayer::closeAniComplete() {
    setVisible(false);
    LevelScene* scene = LevelScene::shared();
    if (closeReason_ == CloseReason::StartLevel) {
        scene->lobbyPlayClose();
        chosenLevel().levelDifficulty = LD_Easy;
    } else if (LobbyLayer* lobby = scene->getLobbyLayer()) {
        // Taps on the markers are allowed again only on the way back to the map. On the way into
        // the battle this step is left out, so no other level can be tapped because of it while
        // the lobby closes.
        lobby->setCanTouch(true);
    }
}

void PushWindowAnimCallback::onAnimOpenComplete() {
    // The window may have been destroyed before its timeline ended, hence the check.
    if (PushWindowLayer* window = PushWindowLayer::shared()) window->openAniComplete();
}

void PushWindowAnimCallback::onAnimCloseComplete() {
    if (PushWindowLayer* window = PushWindowLayer::shared()) window->closeAniComplete();
}

}  // namespace lanehold
