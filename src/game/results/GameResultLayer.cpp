/*
 * Opens and closes the screen after a battle and handles its buttons. setShow(true) goes through
 * initData, which resets the step counter, works out the outcome, stars and gem total and starts
 * the opening timeline; that timeline's calls then drive the count-up, the announcements and
 * finally the menu. stepCount_ and stepTotal_ decide together when the menu comes up. win_ and
 * starCount_ have to be set before playOpening, which picks its timeline by them. setShow(false)
 * stops what is still running.
 */
#include "game/results/GameResultLayer.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Translation.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/StarEvaluationDataController.h"
#include "game/shell/AnalyticsManager.h"
#include "game/shell/BoundNodes.h"
#include "game/upgrades/UpgradeLine.h"

namespace lanehold {
namespace {

constexpr Color3 kWonGemsColor{255, 182, 0};

// Runs whenever the result data is set up, so showing the screen twice reports the battle twice.
// Only a win sends the star results, as a bare pointer to kStarConditions ints.
void reportOutcome(bool win, const std::array<int, kStarConditions>& earned) {
    const int level = PlayerInfo::shared()->getOnBattleLevel();
    std::puts("111");
    if (win) {
        std::puts("2222");
        AnalyticsManager::onFinishLevelResult(level, earned.data());
        std::puts("333");
    }
    std::puts("444");
    AnalyticsManager::onEndLevel(win, level);
    std::puts("555");
}

}  // namespace

GameResultLayer::GameResultLayer() {
    shared_ = this;
    setTouchEnabled(true);
    setVisible(false);
}

GameResultLayer::~GameResultLayer() {
    // Another layer may have taken over shared_ since; its pointer must survive this one's end.
    if (shared_ == this) shared_ = nullptr;
}

bool GameResultLayer::bindMember(const MemberBinding& member) {
    return member.to("bigPanelBkg", bigPanelBkg_) || member.to("loseTitleNode", loseTitleNode_) ||
           member.to("winTitleNode", winTitleNode_) || member.to("starIconNode", starIconNode_) ||
           member.to("starIcon", starIcons_) || member.to("diamondNode", diamondNode_) ||
           member.to("diamondLabel", diamondLabel_) || member.to("starContentNode", starContentNode_) ||
           member.to("starSmall", conditions_, &ConditionRow::starSmall) ||
           member.to("content", conditions_, &ConditionRow::content) ||
           member.to("starPro", conditions_, &ConditionRow::progress) ||
           member.to("gap", conditions_, &ConditionRow::earnedMark) || member.to("collectionIcon", collectionIcons_) ||
           member.to("menuNode", menuNode_) || member.to("nextItem", nextItem_) ||
           member.to("replayItem", replayItem_) || member.to("lobbyItem", lobbyItem_) ||
           member.to("nextLevelItem", nextLevelItem_) || member.to("monsterExpNode", monsterExpNode_) ||
           experience_.bindMember(member) || offer_.bindMember(member);
}

// The suffix 0 belongs to a win and 1 to a loss.
bool GameResultLayer::bindProperty(const PropertyBinding& property) {
    return property.to("lobbyXPos0", placesAfterWin_.lobbyX) || property.to("lobbyXPos1", placesAfterLoss_.lobbyX) ||
           property.to("replayXPos0", placesAfterWin_.replayX) || property.to("replayXPos1", placesAfterLoss_.replayX);
}

LayoutHandler GameResultLayer::resolveMenuHandler(std::string_view name) {
    LayoutHandler handler = handlers(name, {{"onLobbyItemUp", &GameResultLayer::onLobbyItemUp},
                                            {"onReplayItemUp", &GameResultLayer::onReplayItemUp},
                                            {"onNextLevelItemUp", &GameResultLayer::onNextLevelItemUp},
                                            {"onNextItemUp", &GameResultLayer::onNextItemUp},
                                            {"onClickSoldier", &GameResultLayer::onClickSoldier},
                                            {"onClickStudy", &GameResultLayer::onClickStudy},
                                            {"onClickBuy", &GameResultLayer::onClickBuy}});
    // An unknown name has to come back empty; wrapped in the lambda it would look like a handler
    // that was found.
    if (!handler) return handler;
    // The curtain takes no touches, and what a button opened behind it would stay open over the lobby.
    return [handler](Node* sender, ControlEvent event) {
        if (!LevelScene::shared()->isChangingPlace()) handler(sender, event);
    };
}

void GameResultLayer::postLoaded() {
    experience_.buildBars();
    itemTitle_ = localText("unlockNewItemTitle");
    attributeTitle_ = localText("unlockNewAttributeTitle");
}

void GameResultLayer::setShow(bool show) {
    setVisible(show);
    if (show) {
        initData();
        return;
    }
    offer_.removeAnimation();
    // Stopping the timelines and the count-up keeps their calls from adding steps once the screen
    // is hidden.
    if (TimelineManager* timelines = getAnimManager()) timelines->stop();
    stopCountUp();
    dropAnnouncements();
}

void GameResultLayer::initData() {
    BattleLevelDataManager* battle = BattleLevelDataManager::shared();
    stepCount_ = 0;
    // Starts from the base steps again, because calUnlockData adds to this total.
    stepTotal_ = kBaseSteps;
    hideMenu();
    showIfBound(monsterExpNode_, false);

    win_ = battle->isLevelWin();
    showText(diamondLabel_, "0", win_ ? kWonGemsColor : kWhite);
    if (win_) {
        setCollectionData();
    } else {
        setCollectionItemShow(0);
    }
    setStarData(win_);
    gemTotal_ = battle->getPlayerBattleData()->getLevelGainDiamond() + battle->getStarAddDiamondNum();
    AnalyticsManager::onFightRequireEvent(gemTotal_);

    playOpening();
    calUnlockData();
    dealPromotion();
}

// Without level data no star counts and the condition rows keep their texts, but the outcome is
// still reported. A lost battle earns nothing even where a condition was met.
void GameResultLayer::setStarData(bool win) {
    starCount_ = 0;
    std::array<int, kStarConditions> earned{};
    if (const LevelAttributeItem* level = BattleLevelDataManager::shared()->getLevelAttribute()) {
        for (int i = 0; i < kStarConditions; ++i) {
            earned[i] = win && StarEvaluationDataController::shared()->isObtainStar(i);
            showCondition(*level, i, earned[i]);
            starCount_ += earned[i];
        }
    }
    reportOutcome(win, earned);
    // Fills from the left by number: with the first and third conditions met, starCount_ is 2 and
    // icons 0 and 1 show.
    for (int i = 0; i < kStarConditions; ++i) showIfBound(starIcons_[i], i < starCount_);
}

// A met condition shows its mark in place of the progress number.
void GameResultLayer::showCondition(const LevelAttributeItem& level, int index, bool earned) {
    const ConditionRow& row = conditions_[index];
    const Color3 color = earned ? kGreen : kWhite;
    showText(row.content, localText(starDescriptionKey(level, index)), color);
    showText(row.progress, std::to_string(StarEvaluationDataController::shared()->getCurProgress(index)), color);
    showIfBound(row.starSmall, false);
    showIfBound(row.progress, !earned);
    showIfBound(row.earnedMark, earned);
}

void GameResultLayer::setCollectionData() {
    showCollectedItems(collectionIcons_);
    setCollectionItemShow(static_cast<int>(collectionIcons_.size()));
}

// Counts down once per icon, bound or not: 2 shows the first two, 0 hides the whole row.
void GameResultLayer::setCollectionItemShow(int count) {
    for (Sprite* icon : collectionIcons_) showIfBound(icon, count-- > 0);
}

// Builds the timeline's name: two stars with the gem multiple give "win2x3", a loss without it
// gives "lose". The layout has to know the name for each combination.
void GameResultLayer::playOpening() {
    const std::string outcome = win_ ? formatText("win%d", starCount_) : "lose";
    playAppearing(PlayerInfo::shared()->isDiamondMultiple() ? outcome + "x3" : outcome);
    showIfBound(winTitleNode_, win_);
    showIfBound(loseTitleNode_, !win_);
}

// Hands over the weight field to use, so a win and a loss can favour different offers. onClickBuy
// calls it again after a purchase.
void GameResultLayer::dealPromotion() {
    offer_.deal(win_ ? &PromotionInfoConfig::info::successWeight : &PromotionInfoConfig::info::failWeight);
}

// With `show` false the other arguments are ignored and the buttons keep their state, apart from
// nextLevelItem_, which is disabled whenever the members are bound. With `showNext` the next
// button stands alone; otherwise lobby and replay take the places for the outcome.
void GameResultLayer::setMenuState(bool show, bool showNext, bool win) {
    if (!softAssert(menuNode_ && nextItem_ && nextLevelItem_ && lobbyItem_ && replayItem_,
                    "the result screen's menu lacks a member")) {
        return;
    }
    menuNode_->setVisible(show);
    nextLevelItem_->setEnabled(false);
    if (!show) return;
    // It comes up under a finger that was closing an announcement.
    holdWhileAppearing(*menuNode_);

    nextItem_->setVisible(showNext);
    nextLevelItem_->setVisible(false);
    lobbyItem_->setVisible(!showNext);
    replayItem_->setVisible(!showNext);
    if (showNext) return;

    const MenuPlaces& places = win ? placesAfterWin_ : placesAfterLoss_;
    lobbyItem_->setPositionX(places.lobbyX);
    replayItem_->setPositionX(places.replayX);
}

void GameResultLayer::onLobbyItemUp() {
    std::puts("onLobbyItemUp");
    playUISoundEffect("onLobbyItemUp");
    LevelScene::shared()->leaveForLobby();
}

void GameResultLayer::onReplayItemUp() {
    std::puts("onReplayItemUp");
    // Hides first, so that unlocks not yet announced reach the selection before the battle
    // restarts.
    setShow(false);
    playUISoundEffect("onReplayItemUp");
    LevelScene::shared()->reStartGame();
}

void GameResultLayer::onNextLevelItemUp() {
    std::puts("onNextLevelItemUp");
    setShow(false);
    playUISoundEffect("onNextLevelItemUp");
    LevelScene::shared()->nextBattleLevel();
}

void GameResultLayer::onNextItemUp() {
    std::puts("onNextItemUp");
    playUISoundEffect("onNextItemUp");
    // Goes on only while exactly the base steps are counted; once a second announcement or a page
    // step has been added, the press just plays its sound.
    if (stepCount_ != kBaseSteps) return;
    hideMenu();
    playAnimation("monster");
    showIfBound(monsterExpNode_, true);
}

void GameResultLayer::onClickSoldier() {
    playUISoundEffect("onClickSoldier");
    AnalyticsManager::onOpenSoldierEvent();
    LevelScene::shared()->setSodierLevelUpLayerShow(true, Tab_Soldiers);
}

void GameResultLayer::onClickStudy() {
    playUISoundEffect("onClickStudy");
    AnalyticsManager::onOpenTrapEvent();
    LevelScene::shared()->setSodierLevelUpLayerShow(true, Tab_Buildings);
}

void GameResultLayer::onClickBuy() {
    playUISoundEffect("onClickBuy");
    AnalyticsManager::onLevelCountRecommend(PlayerInfo::shared()->getOnBattleLevel());
    // With None the current offer stays; the recommendation is reported above either way.
    if (offer_.buy() != OfferPanel::Purchase::None) dealPromotion();
}

}  // namespace lanehold
