/*
 * Shows what a locked level still asks for and sells the unlock for a fixed number of gems. The
 * level is looked up anew from `type_` and `index_`, both when the dialog opens and when the
 * button is pressed, so these two must be set before. After a purchase the screens that show
 * locked levels are told to refresh.
 */
#include "game/upgrades/LockPayLayer.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/config/ConfigManager.h"
#include "game/config/UnlockConfig.h"
#include "game/core/Translation.h"
#include "game/hud/shoudongxuanze.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/UnlockController.h"
#include "game/results/GameResultLayer.h"
#include "game/results/PauseLayer.h"
#include "game/shell/BoundNodes.h"
#include "game/upgrades/SoldierLvUpLayer.h"
#include "game/upgrades/UpgradeLine.h"

namespace lanehold {
namespace {

// Null when the row has no line or the line has nothing to unlock.
const UnlockCondition* blockingCondition(const std::optional<UpgradeLine>& line) {
    const UpgradeLevel* target = line ? line->unlockTarget() : nullptr;
    return target ? ConfigManager::shared()->getUnlockCondition(target->requirement) : nullptr;
}

std::string progressText(const UnlockCondition& condition) {
    int progress = 0;
    int goal = 1;
    // Called for the two numbers it fills in, not for its answer. A progress of 3 towards a goal
    // of 10 reads "3/10".
    UnlockController::isUnlock(&condition, PlayerInfo::shared(), progress, goal);
    return formatText("%d/%d", progress, goal);
}

// A template, so that one body serves both screen classes. A screen that does not exist or is
// hidden is skipped.
template <class Screen>
void dealNewOffer(Screen* screen) {
    if (screen && screen->isVisible()) screen->dealPromotion();
}

}  // namespace

bool LockPayLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool LockPayLayer::bindMember(const MemberBinding& member) {
    return member.to("m_pTipsLabel", tipsLabel_) || member.to("m_pTargetLabel", targetLabel_) ||
           member.to("m_pProgressLabel", progressLabel_);
}

LayoutHandler LockPayLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onClickLock", &LockPayLayer::onClickLock}, {"onClickX", &LockPayLayer::onClickX}});
}

void LockPayLayer::setShow(bool show) {
    setVisible(show);
    if (!show) return;
    initShow();
    // It comes up at once, over the cell or the button that opened it.
    holdWhileAppearing(*this);
}

void LockPayLayer::initShow() {
    showText(tipsLabel_, localText("$_unlockShowTxt"));
    // With nothing to unlock the condition and progress of the last opening stay.
    const UnlockCondition* condition = blockingCondition(UpgradeLine::at(type_, index_));
    if (!condition) return;
    showText(targetLabel_, localText(condition->description));
    showText(progressLabel_, progressText(*condition));
}

void LockPayLayer::onClickLock() {
    playUISoundEffect("onClickLock");
    LevelScene* scene = LevelScene::shared();
    const std::optional<UpgradeLine> line = UpgradeLine::at(type_, index_);
    // Exactly `kPrice` gems are enough. With fewer, or with nothing to unlock, the press only
    // closes the dialog.
    if (line && line->unlockTarget() && scene->getDiamond() >= kPrice) {
        // Has to be read before `unlockEarly`, which changes the very state it asks about.
        const bool firstLevel = line->isFirstLevelLocked();
        line->unlockEarly();
        scene->addDiamond(-kPrice, false);
        refreshScreens(firstLevel);
    }
    setShow(false);
}

void LockPayLayer::refreshScreens(bool unlockedFirstLevel) {
    if (levelUp_ && levelUp_->isVisible()) {
        // `index_` is a row within its tab, so the tab decides which of the two updates it is
        // meant for.
        if (type_ == Tab_Soldiers) {
            levelUp_->updateState(index_);
        } else {
            levelUp_->updateCastle(index_);
        }
    }
    if (shoudongxuanze* selection = LevelScene::shared()->getHs()) selection->lockCallBack();
    if (RoadLevelLayer* battle = RoadLevelLayer::shared()) battle->lockCallBack();
    // New offers are dealt only when a first level was unlocked, not for a higher level of
    // something already owned.
    if (unlockedFirstLevel) {
        dealNewOffer(PauseLayer::shared());
        dealNewOffer(GameResultLayer::shared());
    }
}

void LockPayLayer::onClickX() {
    playUISoundEffect("onClickX");
    setShow(false);
}

}  // namespace lanehold
