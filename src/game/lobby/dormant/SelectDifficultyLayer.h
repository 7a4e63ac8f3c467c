#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/config/LevelDifficulty.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class ConfigManager;
class LevelScene;
class MenuItem;
class ResourceManager;
class Sprite;
class TimelineManager;

/// The page of one stage: a tab for each difficulty that is open, and for the chosen one the stage's title and
/// story, its stars and the items found so far beside those still to find. Its battle button asks the scene for that
/// stage at that difficulty.
class SelectDifficultyLayer : public UIBase, public UISoundEffect {
public:
    enum SelectDifficultyPageBkgState : int { Page_Easy = 0, Page_Normal = 1, Page_Hard = 2 };
    static constexpr int kDropSlots = 6;

    static SelectDifficultyLayer* create() { return makeAutoreleased<SelectDifficultyLayer>(); }

    bool init() override;
    /// Once, after loading. It hides the screen.
    void initData(LevelScene* scene, ResourceManager* resources, ConfigManager* config);
    /// Always opens on the easy page.
    void initShow(int bigLevel, int smallLevel);
    void initEasyData() { openPage(Page_Easy); }
    void initNormalData() { openPage(Page_Normal); }
    void initHardData() { openPage(Page_Hard); }
    /// Opening plays "show"; closing plays "close", at whose end the screen hides.
    void setShow(bool show);
    void setAnimationMgr(TimelineManager* manager) { setAnimManager(manager); }
    void playAnim(const std::string& name) { playAnimation(name); }

    void setItemState();
    void setPageBkgState(SelectDifficultyPageBkgState page);
    void setStarState(int stars);
    void setData(LevelDifficulty difficulty);
    /// A slot outside the six changes nothing.
    void setDropItem(int slot, const std::string& imageKey);
    void setDropItemShow(int slot, bool show);

    bool onTouchBegan(const Touch&) override { return isVisible(); }
    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;

private:
    /// The tab of one difficulty, with its page and its lock.
    struct Tab {
        MenuItem* item = nullptr;
        Sprite* pageBackground = nullptr;
        Sprite* lock = nullptr;
    };

    void openPage(SelectDifficultyPageBkgState page);
    Sprite* dropIcon(int slot) const;

    void onBattleItemUp();
    void onEasyItemUp();
    void onNormalItemUp();
    void onHardItemUp();
    void onCloseItemUp();
    void onShowAnim() {}
    void onCloseAnim() { setVisible(false); }

    BitmapLabel* title_ = nullptr;
    BitmapLabel* description_ = nullptr;
    /// In the order they light up: left, right, middle.
    std::array<Sprite*, 3> stars_{};
    std::array<Sprite*, kDropSlots> dropIcons_{};
    /// By difficulty.
    std::array<Tab, kLevelDifficultyCount> tabs_{};

    LevelScene* scene_ = nullptr;
    ResourceManager* resources_ = nullptr;
    ConfigManager* config_ = nullptr;
    SelectDifficultyPageBkgState page_ = Page_Easy;
    int bigLevel_ = 0;
    int smallLevel_ = 0;
};

}  // namespace lanehold
