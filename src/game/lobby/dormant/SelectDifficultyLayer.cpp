/*
 * Fills and drives the page of one stage at a chosen difficulty. The layout loader binds nodes and
 * handlers by name; initData must then supply the scene, resources and config, because every later
 * refresh reads them. initShow stores the stage, sets which tabs are open and fills the easy page,
 * and setShow(true) makes the result visible. A tab press goes through openPage, which reloads the
 * data and then switches the backgrounds. The page stored there is also the difficulty that the
 * battle button sends to the scene.
 */
#include "game/lobby/dormant/SelectDifficultyLayer.h"

#include <cstddef>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/config/LevelProductConfig.h"
#include "game/core/ResourceManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/BoundNodes.h"

namespace lanehold {
namespace {

constexpr const char* kItemToFind = "texture/SelectLevel.pkg/sd_dropIconLock.png";

/// The names of a difficulty's members, by difficulty.
constexpr const char* kTabNames[] = {"easyItem", "normalItem", "hardItem"};
constexpr const char* kPageNames[] = {"easyPageBkg", "normalPageBkg", "hardPageBkg"};
constexpr const char* kLockNames[] = {"easyLockBkg", "normalLockBkg", "hardLockBkg"};

}  // namespace

bool SelectDifficultyLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool SelectDifficultyLayer::bindMember(const MemberBinding& member) {
    // The array order is the lighting order, so the middle star sits last although it stands
    // between the other two.
    if (member.to("levelTitle", title_) || member.to("levelDescription", description_) ||
        member.to("starL", stars_[0]) || member.to("starR", stars_[1]) || member.to("starM", stars_[2]))
        return true;
    // Slot numbers in the layout start at 0, so the names run from "dropIcon0" to "dropIcon5".
    for (std::size_t slot = 0; slot < dropIcons_.size(); ++slot) {
        if (member.to("dropIcon" + std::to_string(slot), dropIcons_[slot])) return true;
    }
    for (std::size_t difficulty = 0; difficulty < tabs_.size(); ++difficulty) {
        Tab& tab = tabs_[difficulty];
        if (member.to(kTabNames[difficulty], tab.item) || member.to(kPageNames[difficulty], tab.pageBackground) ||
            member.to(kLockNames[difficulty], tab.lock))
            return true;
    }
    return false;
}

LayoutHandler SelectDifficultyLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onBattleItemUp", &SelectDifficultyLayer::onBattleItemUp},
                           {"onEasyItemUp", &SelectDifficultyLayer::onEasyItemUp},
                           {"onNormalItemUp", &SelectDifficultyLayer::onNormalItemUp},
                           {"onHardItemUp", &SelectDifficultyLayer::onHardItemUp},
                           {"onCloseItemUp", &SelectDifficultyLayer::onCloseItemUp}});
}

LayoutHandler SelectDifficultyLayer::resolveTimelineCall(std::string_view name) {
    return exactHandlers(name, {{"onShowAnim", &SelectDifficultyLayer::onShowAnim},
                                {"onCloseAnim", &SelectDifficultyLayer::onCloseAnim}});
}

void SelectDifficultyLayer::initData(LevelScene* scene, ResourceManager* resources, ConfigManager* config) {
    scene_ = scene;
    resources_ = resources;
    config_ = config;
    setVisible(false);
}

// The tabs must be set before the page opens, since setPageBkgState reads each tab's visibility to
// decide whether it can be pressed. This fills the page but does not show it; that takes
// setShow(true).
void SelectDifficultyLayer::initShow(int bigLevel, int smallLevel) {
    bigLevel_ = bigLevel;
    smallLevel_ = smallLevel;
    setItemState();
    initEasyData();
}

// Opening makes the node visible before "show" plays. Closing leaves it visible while "close"
// runs, and onCloseAnim hides it when the timeline calls back. Without an animation manager a
// close request does nothing.
void SelectDifficultyLayer::setShow(bool show) {
    if (show) {
        setVisible(true);
        playAnim("show");
    } else if (getAnimManager()) {
        playAnim("close");
    }
}

// The tabs

void SelectDifficultyLayer::setItemState() {
    const PlayerInfo* profile = scene_->getPlayerInfo();
    for (std::size_t difficulty = 0; difficulty < tabs_.size(); ++difficulty) {
        // Exactly one of the tab and its lock is asked to show, so the two never overlap for a
        // difficulty.
        const bool locked = profile->isLockSmallLevelDif(bigLevel_, smallLevel_, static_cast<int>(difficulty));
        showIfBound(tabs_[difficulty].item, !locked);
        showIfBound(tabs_[difficulty].lock, locked);
    }
}

void SelectDifficultyLayer::openPage(SelectDifficultyPageBkgState page) {
    // The page values 0, 1 and 2 are cast straight to a difficulty and also index tabs_, so all
    // three orders must stay in step.
    setData(static_cast<LevelDifficulty>(page));
    setPageBkgState(page);
}

// A locked tab is hidden, and stays disabled.
void SelectDifficultyLayer::setPageBkgState(SelectDifficultyPageBkgState page) {
    page_ = page;
    for (std::size_t difficulty = 0; difficulty < tabs_.size(); ++difficulty) {
        const Tab& tab = tabs_[difficulty];
        const bool open = static_cast<int>(difficulty) == page;
        showIfBound(tab.pageBackground, open);
        // The open page's own tab is disabled, so pressing it again cannot reload the page.
        // Visibility stands for "not locked" here, as setItemState left it.
        if (tab.item) tab.item->setEnabled(!open && tab.item->isVisible());
    }
}

// The page

void SelectDifficultyLayer::setStarState(int stars) {
    // A star lights when the count is above its index: with 2 stars, indexes 0 and 1 light (left
    // and right) and the middle one stays dark.
    for (std::size_t star = 0; star < stars_.size(); ++star) showIfBound(stars_[star], stars > static_cast<int>(star));
}

void SelectDifficultyLayer::setData(LevelDifficulty difficulty) {
    const PlayerInfo* profile = scene_->getPlayerInfo();
    // Stars and found items come from the profile, while the number to collect comes from the
    // config.
    setStarState(profile->getLevelStarNum(bigLevel_, smallLevel_, difficulty));
    const int collectable = config_->getLevelCollectionNum(bigLevel_, smallLevel_, difficulty);
    std::vector<std::string> collected;
    profile->getCollection(bigLevel_, smallLevel_, difficulty, collected);

    const LevelAttributeConfig* chapter = config_->getLevelAttributeCfg(bigLevel_);
    const auto* row = chapter ? chapter->getLevelAttributeItem(smallLevel_, difficulty) : nullptr;
    // Each lookup depends on the one before. If the chapter or the row is missing, the title and
    // story are cleared and the drop table is null, but stars and slots are still filled.
    const LevelProductConfig* drops = row ? config_->getProductCfg(row->normalDropOutCfg) : nullptr;
    showText(title_, row ? scene_->localString(row->name) : "");
    showText(description_, row ? scene_->localString(row->openDescription) : "");

    // The items found come first, then one lock for each item still to find. A found item that the stage's drop
    // table does not picture shows the missing picture.
    int slot = 0;
    // The three loops share one counter, so every slot is set exactly once and nothing stays from
    // the previous page. With 2 found of 4, slots 0 and 1 show items, 2 and 3 show locks, and 4
    // and 5 are hidden. Beyond six items the rest are not shown.
    for (; slot < kDropSlots && slot < static_cast<int>(collected.size()); ++slot) {
        // A fresh key for each slot keeps one item's picture from carrying over to the next when
        // the lookup is skipped.
        std::string imageKey;
        if (drops) drops->getImagePathForCollect(collected[static_cast<std::size_t>(slot)], imageKey);
        setDropItem(slot, imageKey);
    }
    for (; slot < collectable && slot < kDropSlots; ++slot) setDropItem(slot, kItemToFind);
    for (; slot < kDropSlots; ++slot) setDropItemShow(slot, false);
}

// Gives null for a slot out of range as well as for an icon the layout did not bind, so
// setDropItem needs one test for both.
Sprite* SelectDifficultyLayer::dropIcon(int slot) const {
    return slot >= 0 && slot < kDropSlots ? dropIcons_[static_cast<std::size_t>(slot)] : nullptr;
}

void SelectDifficultyLayer::setDropItem(int slot, const std::string& imageKey) {
    Sprite* icon = dropIcon(slot);
    if (!icon) return;
    resources_->updateSpriteTextureByImagePath(icon, imageKey);
    icon->setVisible(true);
}

void SelectDifficultyLayer::setDropItemShow(int slot, bool show) {
    showIfBound(dropIcon(slot), show);
}

// The buttons

void SelectDifficultyLayer::onBattleItemUp() {
    playUISoundEffect("onBattleItemUp");
    // The range test comes before the scene is asked, so only the three known pages can start a
    // battle.
    if (page_ >= Page_Easy && page_ <= Page_Hard) scene_->battleLevel(bigLevel_, smallLevel_, page_);
}

void SelectDifficultyLayer::onEasyItemUp() {
    playUISoundEffect("onEasyItemUp");
    initEasyData();
}

void SelectDifficultyLayer::onNormalItemUp() {
    playUISoundEffect("onNormalItemUp");
    initNormalData();
}

void SelectDifficultyLayer::onHardItemUp() {
    playUISoundEffect("onHardItemUp");
    initHardData();
}

void SelectDifficultyLayer::onCloseItemUp() {
    playUISoundEffect("onCloseItemUp");
    setShow(false);
}

}  // namespace lanehold
