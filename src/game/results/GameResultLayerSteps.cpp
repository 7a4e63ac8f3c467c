// The steps between the result screen's opening and its menu: count-ups, the experience page and announcements.

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/ui/BitmapLabel.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/ShopForeverGoodsConfig.h"
#include "game/config/TrapUpgradeCfg.h"
#include "game/core/Translation.h"
#include "game/hud/shoudongxuanze.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/UnlockLayer.h"
#include "game/results/GameResultLayer.h"
#include "game/shell/BoundNodes.h"

namespace lanehold {
namespace {

// 10000 gems take half a second.
constexpr float kGemsPerSecond = 20000;
constexpr float kEveryFrame = 0;
constexpr const char* kCountUpTimer = "addDiamondStep";
constexpr const char* kMultipliedCountUpTimer = "tribleAddAni";

// 1 when the goods config is missing or no multiple is active, so dividing by it then changes
// nothing.
int gemMultiplier() {
    const ShopForeverGoodsConfig* items = ConfigManager::shared()->getForeverGoodsCfg();
    return items && PlayerInfo::shared()->isDiamondMultiple() ? items->getDiamondMultiple() : 1;
}

void selectSoldiers(const std::vector<std::string>& names) {
    if (shoudongxuanze* selection = shoudongxuanze::share()) selection->pushNewUnlockArmy(names);
}

void selectBuildings(const std::vector<std::string>& ids) {
    if (shoudongxuanze* selection = shoudongxuanze::share()) selection->pushNewUnlockTraps(ids);
}

// `names` must not be empty; onUnlock checks that before it announces.
std::string takeFirst(std::vector<std::string>& names) {
    std::string first = std::move(names.front());
    names.erase(names.begin());
    return first;
}

// Needs a loaded popup, which onUnlock has made sure of. The texts go in before the popup is
// shown.
void announce(const std::string& title, const std::string& text, bool isAttribute, const std::string& image) {
    UnlockLayer::shared()->initShow(title, text, isAttribute, image);
    UnlockLayer::shared()->setShow(true);
}

/// `firstLevel` is a soldier's or a building's row, or null.
template <class Row>
void announceItem(const std::string& title, const Row* firstLevel) {
    // A missing row still gives a popup, with the title alone, so the chain of announcements goes
    // on when it closes.
    announce(title, firstLevel ? localText(firstLevel->unlockInstruction) : "", false,
             firstLevel ? firstLevel->unlockImage : "");
}

}  // namespace

LayoutHandler GameResultLayer::resolveTimelineCall(std::string_view name) {
    return exactHandlers(name, {{"calDiamond", &GameResultLayer::calDiamond},
                                {"callMonster", &GameResultLayer::callMonster},
                                {"beginAddAni", &GameResultLayer::beginAddAni},
                                {"addMonsterExpBegin", &GameResultLayer::addMonsterExpBegin},
                                {"addMonsterExpEnd", &GameResultLayer::addMonsterExpEnd}});
}

// Starts the timer whose end counts as one base step. Without gems no timer runs, so the step is
// counted here; otherwise the menu would wait for it for good.
void GameResultLayer::calDiamond() {
    std::puts("calDiamond");
    countUpTime_ = 0;
    if (gemTotal_ > 0) {
        schedule(kCountUpTimer, kEveryFrame, [this](float dt) { addDiamondStep(dt); });
    } else {
        showText(diamondLabel_, "0");
        noUseMonsterExp();
    }
}

// Counts by elapsed time, not frames, and stops exactly at the total even when a frame overshoots.
// The label shows the amount before the multiple: a total of 300 with a multiple of 3 ends at 100.
void GameResultLayer::addDiamondStep(float dt) {
    countUpTime_ += dt;
    const float counted = countUpTime_ * kGemsPerSecond;
    const bool finished = counted >= static_cast<float>(gemTotal_);
    const int shown = finished ? gemTotal_ : static_cast<int>(counted);
    showText(diamondLabel_, std::to_string(shown / gemMultiplier()));
    if (!finished) return;
    unschedule(kCountUpTimer);
    noUseMonsterExp();
}

void GameResultLayer::beginAddAni() {
    schedule(kMultipliedCountUpTimer, kEveryFrame, [this](float dt) { tribleAddAni(dt); });
}

// Goes on from the number in the label, one gem a frame, so 100 reaches 300 after 200 frames.
// Without a label it ends at once. It counts no step, so the menu does not wait for it.
void GameResultLayer::tribleAddAni(float /*dt*/) {
    const int shown = diamondLabel_ ? std::atoi(diamondLabel_->getString().c_str()) : gemTotal_;
    if (shown < gemTotal_) {
        showText(diamondLabel_, std::to_string(shown + 1));
    } else {
        unschedule(kMultipliedCountUpTimer);
    }
}

void GameResultLayer::stopCountUp() {
    unschedule(kCountUpTimer);
    unschedule(kMultipliedCountUpTimer);
}

void GameResultLayer::callMonster() {
    std::puts("callMonster");
    noUseMonsterExp();
}

// Tests for equality so that a call after the second base step just raises the count and does not
// start the announcements again.
void GameResultLayer::noUseMonsterExp() {
    if (++stepCount_ == kBaseSteps) moveOn(true);
}

// Three unlocks make stepTotal_ 5. At step 2 the count drops to 1, onUnlock raises it to 2 with
// the first popup, and the closings raise it to 3 and 4 with the next two and to 5 with the menu.
void GameResultLayer::moveOn(bool mayAnnounce) {
    if (stepCount_ >= stepTotal_) {
        showMenu();
    } else if (mayAnnounce) {
        // The first announcement counts this step again.
        --stepCount_;
        onUnlock();
    }
}

void GameResultLayer::setMonsterOriginExp(const std::map<std::string, MonsterTypeExpData*>& records) {
    experience_.setOriginExp(records);
}

void GameResultLayer::setMonsterData() {
    pageEnded_ = false;
    barsDone_ = false;
    experience_.fill();
}

void GameResultLayer::addMonsterExpBegin() {
    std::puts("GameResultLayer::addMonsterExpBegin");
}

// The page's timeline and its bars each take a step, and the later of the two moves the screen on.
void GameResultLayer::addMonsterExpEnd() {
    ++stepCount_;
    pageEnded_ = true;
    std::printf("addMonsterExpEnd %d\n", stepCount_);
    moveOn(barsDone_);
    std::puts("addMonsterExpEnd");
}

void GameResultLayer::updateMonsterExpPro(float dt) {
    if (!experience_.advance(dt)) return;
    barsDone_ = true;
    updateMonsterExpProEnd();
}

void GameResultLayer::updateMonsterExpProEnd() {
    std::puts("GameResultLayer::updateMonsterExpProEnd");
    ++stepCount_;
    std::printf("updateMonsterExpProEnd %d\n", stepCount_);
    moveOn(pageEnded_);
}

// Adds to stepTotal_, which initData has reset: two soldiers, one building and an attribute bring
// it from 2 to 6.
void GameResultLayer::calUnlockData() {
    const BattleLevelDataManager* battle = BattleLevelDataManager::shared();
    newAttribute_ = battle->isUnlockNewAttribute();
    newSoldiers_.clear();
    newBuildings_.clear();
    battle->getUnlockNewMonster(newSoldiers_);
    battle->getUnlockNewTrap(newBuildings_);
    stepTotal_ += static_cast<int>(newSoldiers_.size() + newBuildings_.size()) + (newAttribute_ ? 1 : 0);
}

// Soldiers go first, then buildings, then the attribute, one per call. If the popup is still
// visible the step is counted but nothing is taken from the lists.
void GameResultLayer::onUnlock() {
    ++stepCount_;
    const UnlockLayer* popup = UnlockLayer::shared();
    if (popup && popup->isVisible()) return;
    // Emptying the lists leads straight to the menu below; announce would use a null popup.
    if (!popup) dropAnnouncements();

    if (!newSoldiers_.empty()) {
        announceSoldier();
    } else if (!newBuildings_.empty()) {
        announceBuilding();
    } else if (newAttribute_) {
        newAttribute_ = false;
        announce(attributeTitle_, BattleLevelDataManager::shared()->getLDM()->getUnlockText(), true, "");
    } else {
        showMenu();
    }
}

// Soldier rows start at 0 and building rows at 1, so both methods look up the first level. The
// name leaves the list here, so dropAnnouncements cannot hand it over again.
void GameResultLayer::announceSoldier() {
    const std::string name = takeFirst(newSoldiers_);
    announceItem(itemTitle_, ConfigManager::shared()->getMonsterUpgradeConfig(name, 0));
    selectSoldiers({name});
}

void GameResultLayer::announceBuilding() {
    const std::string id = takeFirst(newBuildings_);
    selectBuildings({id});
    announceItem(itemTitle_, ConfigManager::shared()->getTrapUpgradeAttr(id, 1));
}

// Hands the rest to the selection in one go, for a screen that closes early or has no popup.
// exchange empties each list as it is passed on, so a repeated call pushes nothing.
void GameResultLayer::dropAnnouncements() {
    if (!newSoldiers_.empty()) selectSoldiers(std::exchange(newSoldiers_, {}));
    if (!newBuildings_.empty()) selectBuildings(std::exchange(newBuildings_, {}));
    newAttribute_ = false;
    showIfBound(UnlockLayer::shared(), false);
}

}  // namespace lanehold
