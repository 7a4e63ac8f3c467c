/*
 * Shows the traps in two coupled rows that scroll sideways, together with the cooldown between
 * upgrades. loadTrapData takes a snapshot of each trap from the configuration and the player's
 * profile; cells read it by id, so a change in the profile appears only after reloadData. Touching
 * a cell makes the scene open either the lock description or the upgrade screen. The cooldown runs
 * apart from the grid: initCooldownTime starts a timer from the saved values, and both its expiry
 * and a paid ending finish in stopCooldown.
 */
#include "game/upgrades/dormant/TrapUpgradeSelectLayer.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressTimer.h"
#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/config/Lookup.h"
#include "game/core/ResourceManager.h"
#include "game/core/Translation.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/UnlockController.h"
#include "game/shell/BoundNodes.h"
#include "game/shell/dormant/Widgets.h"
#include "game/upgrades/dormant/TrapUpgradeSelectCell.h"

namespace lanehold {
namespace {

constexpr int kColumnsInView = 3;
constexpr int kTopRowZOrder = 10;
// Above both rows, which take 10 and 11.
constexpr int kProgressBarZOrder = 12;
constexpr const char* kProgressImage = "texture/TrapUpgrade.pkg/progressHit.png";
// The timer is started and stopped by this key, so schedule and unschedule must share it.
constexpr const char* kCooldownTimer = "updateCooldownTime";
constexpr float kCooldownTickSeconds = 1;

constexpr int kUnitsShown = 2;

/// How deep the rows' notifications are nested, over all selectors: the echo of a copied offset is followed once.
int couplingDepth = 0;
constexpr int kMaxCouplingDepth = 1;

/// The largest units that are not zero.
std::string remainingText(int seconds) {
    std::string text;
    int shown = 0;
    // Goes from the largest unit down, and each passes its remainder on: 3725 seconds give 1 hour
    // and 2 minutes, and the last 5 seconds are dropped. The order matters, since a smaller unit
    // placed first would swallow the larger ones.
    for (const auto& [length, nameKey] : {std::pair{kSecondsPerDay, "days"},
                                          {kSecondsPerHour, "hours"},
                                          {kSecondsPerMinute, "minutes"},
                                          {1, "seconds"}}) {
        const int count = seconds / length;
        seconds %= length;
        // The counter moves only for units that are not zero, thanks to the short circuit, so 3605
        // seconds read as 1 hour and 5 seconds.
        if (count != 0 && shown++ < kUnitsShown) text += std::to_string(count) + localText(nameKey);
    }
    return text;
}

template <class Step>
bool startsLocked(const std::vector<Step>& track) {
    // An empty track has no first step to read and counts as open, which is enough to keep its
    // trap unlocked in describeTrap.
    return !track.empty() && TrapUpgradeSelectLayer::isLock(track.front().requirement);
}

}  // namespace

bool TrapUpgradeSelectLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool TrapUpgradeSelectLayer::bindMember(const MemberBinding& member) {
    return member.to("goldLabel", goldLabel_) || member.to("diamondLabel", gemLabel_) || member.to("bkg", panel_) ||
           member.to("coolDownTitleLabel", cooldownTitle_) || member.to("coolDownTimeLabel", cooldownTime_) ||
           member.to("cooldownCostLabel", cooldownPrice_) || member.to("cooldownItem", cooldownButton_) ||
           member.to("cooldownProBkg", progressFrame_) || member.to("cooldownP", runningPicture_) ||
           member.to("readyP", readyPicture_) || member.to("readyIcon", readyIcon_);
}

LayoutHandler TrapUpgradeSelectLayer::resolveMenuHandler(std::string_view name) {
    return exactHandlers(name, {{"onCooldownItem", &TrapUpgradeSelectLayer::onCooldownItem},
                                {"onCloseItem", &TrapUpgradeSelectLayer::onCloseItem},
                                {"onGoldItem", &TrapUpgradeSelectLayer::doNothing},
                                {"onDiamondItem", &TrapUpgradeSelectLayer::doNothing},
                                {"onFreeItem", &TrapUpgradeSelectLayer::doNothing}});
}

void TrapUpgradeSelectLayer::initData(LevelLayer* levelLayer, LevelScene* scene, ResourceManager* resources,
                                      ConfigManager* config) {
    levelLayer_ = levelLayer;
    scene_ = scene;
    resources_ = resources;
    config_ = config;
    softAssert(panel_ && cooldownTitle_ && cooldownTime_ && cooldownPrice_ && cooldownButton_ && progressFrame_ &&
                   runningPicture_ && readyPicture_ && readyIcon_,
               "the trap upgrade selector lacks a member");

    // The snapshot has to be ready before the rows reload, as cellForIndex and the cells read from
    // it.
    loadTrapData();
    trapCount_ = static_cast<int>(traps_.size());
    buildProgressBar();
    // Set before buildRows, which centres the rows by this size. Without a panel the layer's own
    // size is used.
    if (panel_) setContentSize(panel_->getContentSize());
    buildRows(getContentSize());
    reloadRows();
    setVisible(false);
}

void TrapUpgradeSelectLayer::buildProgressBar() {
    progressBar_ = ProgressTimer::createBar(resources_->createSpriteByImagePath(kProgressImage));
    if (progressFrame_) progressBar_->setPosition(progressFrame_->getPosition());
    progressBar_->setPercentage(100);
    addChild(progressBar_, kProgressBarZOrder);
}

void TrapUpgradeSelectLayer::buildRows(Size panelSize) {
    const Size rowSize{kColumnsInView * kCellSize.width, kCellSize.height};
    // Centred across the panel, with the top row's origin at half height and the next one a cell
    // lower. In a panel 300 high with cells 100 high, the rows sit at 150 and 50.
    Vec2 origin{(panelSize.width - rowSize.width) / 2, panelSize.height / 2};
    int zOrder = kTopRowZOrder;
    // A reference to the pointer, so that each new table is stored in rows_ and not in a copy.
    for (TableView*& row : rows_) {
        row = TableView::create(*this, rowSize, ScrollDirection::Horizontal);
        row->setPosition(origin);
        row->setDelegate(this);
        addChild(row, zOrder++);
        origin.y -= rowSize.height;
    }
}

void TrapUpgradeSelectLayer::setdiamondNum(int gems) {
    showText(gemLabel_, std::to_string(gems));
}

void TrapUpgradeSelectLayer::setGoldNum(int gold) {
    showText(goldLabel_, std::to_string(gold));
}

void TrapUpgradeSelectLayer::onCloseItem() {
    setVisible(false);
    // The countdown need not tick while the selector is closed; initCooldownTime starts it again
    // from the saved end time.
    unschedule(kCooldownTimer);
    scene_->setStartLayerShow(true);
}

// The traps

void TrapUpgradeSelectLayer::reloadData() {
    // loadTrapData only adds or overwrites entries, so old ones are dropped here first.
    traps_.clear();
    loadTrapData();
    reloadRows();
}

void TrapUpgradeSelectLayer::loadTrapData() {
    if (const TrapUpgradeConfig* table = config_->getTrapUpgradeCfg()) {
        for (const auto& [id, tracks] : table->getTrapUpgradeMap()) traps_[id] = describeTrap(id, tracks);
    }
    // Cells are asked for by position while the map is keyed by id, so this list fixes which trap
    // stands where. It is rebuilt with the map to keep both in step.
    gridOrder_.clear();
    for (const auto& [id, data] : traps_) gridOrder_.push_back(id);
}

TrapUpgradeData TrapUpgradeSelectLayer::describeTrap(const std::string& id,
                                                     const TrapUpgradeConfig::trapAttributeItem& tracks) const {
    const PlayerInfo* profile = scene_->getPlayerInfo();
    const int grade = profile->getTrapGradeLevel(id);
    const int endure = profile->getTrapEndureLevel(id);
    const int build = profile->getTrapBuildLevel(id);
    // Level 1 is the starting level of a track, so a single raise on any of the three makes this
    // false.
    const bool neverRaised = grade == 1 && endure == 1 && build == 1;

    TrapUpgradeData data;
    data.trapUID = id;
    data.maxNum = config_->getTrapBuildUpperLimit(id, build);
    // What may still be built: a limit of 5 with 2 standing leaves 3.
    data.remainNum = data.maxNum - profile->getTrapCurBuildNum(id);
    config_->getTrapUpgradeName(id, grade, data.uName);
    data.gradeLevel = grade;
    data.imagePath = config_->getTrapImage(id, grade);
    data.maxLevel = config_->isTrapLevelMax(id, grade, endure, build);
    // Locked only if nothing was ever raised and the first step of all three tracks has an unmet
    // condition. One track that is open from the start unlocks the whole trap.
    data.trapLock =
        neverRaised && startsLocked(tracks.grades) && startsLocked(tracks.builds) && startsLocked(tracks.endures);
    return data;
}

bool TrapUpgradeSelectLayer::isLock(const std::string& conditionId) {
    // No condition means not locked, and the empty id never reaches the unlock check.
    return !conditionId.empty() && !UnlockController::isUnlock(conditionId, PlayerInfo::shared());
}

const TrapUpgradeData& TrapUpgradeSelectLayer::dataOf(const std::string& id) const {
    // Static because a reference to it is returned. An id that is not listed reads as a default
    // record instead of failing.
    static const TrapUpgradeData unknown;
    const TrapUpgradeData* data = findValue(traps_, id);
    return data ? *data : unknown;
}

void TrapUpgradeSelectLayer::getUName(const std::string& id, std::string& out) const {
    if (traps_.contains(id)) out = localText(dataOf(id).uName);
}

void TrapUpgradeSelectLayer::getImagePath(const std::string& id, std::string& out) const {
    if (traps_.contains(id)) out = dataOf(id).imagePath;
}

// The grid

void TrapUpgradeSelectLayer::reloadRows() {
    for (TableView* row : rows_) {
        if (row) row->reloadData();
    }
}

TableViewCell* TrapUpgradeSelectLayer::cellForIndex(TableView& table, int index) {
    if (gridOrder_.empty()) return nullptr;
    // Traps fill the grid column by column, top before bottom. With two rows, index 3 stands for
    // place 6 in the top row and 7 in the bottom one.
    const auto place = static_cast<std::size_t>(index * kRowCount + (&table == rows_.front() ? 0 : 1));
    // With five traps, index 2 of the bottom row gives place 5, which is past the end, so that
    // cell is a gap.
    const bool vacant = place >= gridOrder_.size();
    // A gap borrows the first id so that the reference is valid; the cell is hidden and does not
    // show that trap.
    const std::string& id = gridOrder_[vacant ? 0 : place];

    // The cast holds because the cells of these tables are created below, as this one type. A
    // reused cell keeps the selector and scene from its first filling, so the refill does not pass
    // them.
    if (auto* cell = static_cast<TrapUpgradeSelectCell*>(table.dequeueCell())) {
        const auto refill = vacant ? &TrapUpgradeSelectCell::updateDataEmpty : &TrapUpgradeSelectCell::updateData;
        (cell->*refill)(index, config_, resources_, kCellSize, id);
        return cell;
    }
    TrapUpgradeSelectCell* cell = TrapUpgradeSelectCell::create();
    const auto build = vacant ? &TrapUpgradeSelectCell::initEmptyData : &TrapUpgradeSelectCell::initData;
    (cell->*build)(index, config_, resources_, kCellSize, this, scene_, id);
    return cell;
}

void TrapUpgradeSelectLayer::tableScrolled(TableView& table) {
    TableView* other = &table == rows_.front() ? rows_.back() : rows_.front();
    // Setting an offset can notify this method again. A scroll of the top row at depth 0 moves the
    // bottom row, whose echo at depth 1 sets the top row once more, and the echo of that at depth
    // 2 stops here. The other row can also be null while buildRows is still creating it.
    if (!other || couplingDepth > kMaxCouplingDepth) return;
    ++couplingDepth;
    other->setContentOffset(table.getContentOffset());
    --couplingDepth;
}

void TrapUpgradeSelectLayer::cellTouched(TableView&, TableViewCell& cell) {
    // A hidden cell is a gap in the grid and must not react, though the table still reports
    // touches on it.
    if (!isVisible() || !cell.isVisible()) return;
    const auto& trap = static_cast<const TrapUpgradeSelectCell&>(cell);
    if (trap.getLock()) {
        scene_->setTrapLockDescriptionShow(trap.getTrapUID());
    } else {
        scene_->setTrapUpgradeLayerShow(trap.getTrapUID());
    }
}

// The cooldown

// A gem for each started few minutes.
int TrapUpgradeSelectLayer::priceOfEnding(int remainSeconds) const {
    // Both divisions round up. If minutesPerGem_ were 5, 300 seconds would make 5 minutes and cost
    // 1 gem, while 301 seconds would make 6 minutes and cost 2. Nothing remaining costs nothing.
    const int minutes = (remainSeconds + kSecondsPerMinute - 1) / kSecondsPerMinute;
    return (minutes + minutesPerGem_ - 1) / minutesPerGem_;
}

int TrapUpgradeSelectLayer::calRemainCooldownTime() const {
    // Worked out from the saved end time at each call, so late or missed ticks cause no drift. It
    // is negative once that time has passed, hence the callers' tests for more than zero.
    return static_cast<int>(scene_->getPlayerInfo()->trapNextUpgradeTime.getValue() - wallClock::seconds());
}

void TrapUpgradeSelectLayer::initCooldownTime() {
    // Stored before setCooldownState, which divides by it to place the progress bar.
    cooldownLength_ = scene_->getPlayerInfo()->trapUpgradeCooldownTime.getValue();
    // Both values must be positive: a length without time left is a cooldown that ran out earlier,
    // and its saved length is cleared below.
    if (const int remaining = calRemainCooldownTime(); cooldownLength_ > 0 && remaining > 0) {
        setCooldownState(false, remaining);
        schedule(kCooldownTimer, kCooldownTickSeconds, [this](float dt) { updateCooldownTime(dt); });
        return;
    }
    scene_->getPlayerInfo()->trapUpgradeCooldownTime.setValue(0);
    stopCooldown();
}

void TrapUpgradeSelectLayer::updateCooldownTime(float dt) {
    logLine("%f", static_cast<double>(dt));
    if (const int remaining = calRemainCooldownTime(); remaining > 0) {
        // Each tick redraws the time, the bar and the price, so the price falls as the cooldown
        // runs down.
        setCooldownState(false, remaining);
        return;
    }
    unschedule(kCooldownTimer);
    // The saved length is cleared before the scene is told to refresh, so whatever reads it from
    // then on finds no cooldown length.
    scene_->getPlayerInfo()->trapUpgradeCooldownTime.setValue(0);
    scene_->refreshTrapUpgradeCD();
    stopCooldown();
}

// The scene pays, ends the cooldown and refreshes an open upgrade screen.
void TrapUpgradeSelectLayer::onCooldownItem() {
    // Computed at the press instead of read from the label, which can be a tick old.
    const int price = priceOfEnding(calRemainCooldownTime());
    if (scene_->getDiamond() < price) return;
    scene_->clearUpgradeTrapCooldownTime(price);
    stopCooldown();
}

void TrapUpgradeSelectLayer::stopCooldown() {
    // The timer stops here too because a paid ending comes while it is still running.
    unschedule(kCooldownTimer);
    cooldownLength_ = 0;
    setCooldownState(true, 0);
}

void TrapUpgradeSelectLayer::setCooldownState(bool ready, int remainSeconds) {
    showText(cooldownTitle_, localText(ready ? "upgradeCooldownEnd" : "upgradeInCooldown"));
    widgets::offer(cooldownButton_, !ready);
    for (Node* node :
         std::initializer_list<Node*>{cooldownTime_, cooldownPrice_, progressBar_, progressFrame_, runningPicture_}) {
        showIfBound(node, !ready);
    }
    showIfBound(readyPicture_, ready);
    showIfBound(readyIcon_, ready);

    // The test keeps a length of zero out of the division.
    const bool hasLength = !ready && cooldownLength_ > 0;
    const float shareLeft = hasLength ? static_cast<float>(remainSeconds) / static_cast<float>(cooldownLength_) : 0;
    // The bar shows the time already served: with 150 of 600 seconds left, the share is 0.25 and
    // the bar stands at 75.
    if (progressBar_) progressBar_->setPercentage(100 * (1 - shareLeft));
    // The price and time labels are hidden by now, so their texts need no update.
    if (ready) return;
    showText(cooldownPrice_, std::to_string(priceOfEnding(remainSeconds)));
    setCooldownTime(remainSeconds);
}

void TrapUpgradeSelectLayer::setCooldownTime(int remainSeconds) {
    showText(cooldownTime_, remainingText(remainSeconds));
}

}  // namespace lanehold
