#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/battle/dormant/LevelLayer.h"
#include "game/config/TrapUpgradeConfig.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class ConfigManager;
class LevelScene;
class MenuItem;
class ResourceManager;
class Sprite;

/// Raises the three levels of one trap of `TrapUpgradeConfig`, each on a page of its own. Whoever loads it without
/// the `UIManager` must give it its timeline manager.
class TrapUpgradeLayer : public UIBase, public UISoundEffect {
public:
    enum TrapUpgradePageBkgState : int { Page_Attack = 0, Page_Endure = 1, Page_Build = 2 };

    static TrapUpgradeLayer* create() { return makeAutoreleased<TrapUpgradeLayer>(); }

    bool init() override;
    /// Once, after loading. It hides the screen.
    void initData(LevelLayer* levelLayer, LevelScene* scene, ResourceManager* resources, ConfigManager* config);
    /// Chooses the trap and reads its levels; filling a page comes next.
    void initShow(const std::string& trapId);
    void initGradeData() { fillPage(Page_Attack); }
    void initEndureData() { fillPage(Page_Endure); }
    void initBuildData() { fillPage(Page_Build); }
    void refreshCD() { fillPage(page_); }
    /// False hides it at the end of the timeline "close".
    void setShow(bool show);
    void playAnim(const std::string& name) { playAnimation(name); }
    /// Kept for the opener; the screen never calls it.
    void setCallbackFunc(std::function<void()> callback) { callback_ = std::move(callback); }

    void setPageBkgState(TrapUpgradePageBkgState page);
    /// A cooldown does not change the controls.
    void setLevelUpState(bool atMaxLevel, bool cooldownLock, bool locked);
    bool isCooldownLock() const;
    /// Whether the condition is unmet, in which case the lock bubble now describes it.
    bool calUnLockState(const std::string& conditionId);
    void setLockBubbleShow(bool show);

    bool onTouchBegan(const Touch&) override { return isVisible(); }
    void onTouchEnded(const Touch& touch) override;
    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;

private:
    using Track = std::vector<TrapUpgradeConfig::Step>;

    /// The tab of one track, with its page and the level reached.
    struct Page {
        int level = 0;
        MenuItem* tab = nullptr;
        Sprite* background = nullptr;
    };

    void fillPage(TrapUpgradePageBkgState page);
    void blinkFirstTitleLetter();
    Track trackOf(TrapUpgradePageBkgState page) const;
    void showLevel(const Track& track, int level);

    void traceAndSound(const char* handler);
    void onLevelUp();
    void onPageAttack();
    void onPageEndure();
    void onPageBuild();
    void onClose();
    void onLockUp();
    void onCloseBubbleUp();
    void onShowAnim();
    void onCloseAnim();

    std::array<Page, 3> pages_;
    BitmapLabel* nextLabel_ = nullptr;
    BitmapLabel* nameLabel_ = nullptr;
    BitmapLabel* titleLabel_ = nullptr;
    BitmapLabel* levelLabel_ = nullptr;
    BitmapLabel* instructionLabel_ = nullptr;
    BitmapLabel* priceLabel_ = nullptr;
    MenuItem* levelUpButton_ = nullptr;
    MenuItem* lockButton_ = nullptr;
    Sprite* highestMark_ = nullptr;

    ObjRef<Node> bubble_;
    BitmapLabel* bubbleTitle_ = nullptr;
    BitmapLabel* bubbleCondition_ = nullptr;
    BitmapLabel* bubbleProgressTitle_ = nullptr;
    BitmapLabel* bubbleProgress_ = nullptr;

    LevelLayer* levelLayer_ = nullptr;
    LevelScene* scene_ = nullptr;
    ResourceManager* resources_ = nullptr;
    ConfigManager* config_ = nullptr;
    std::function<void()> callback_;

    std::string trapId_;
    TrapUpgradePageBkgState page_ = Page_Attack;
    int upgradePrice_ = 0;
    int upgradeCooldown_ = 0;
    bool cooldownLock_ = false;
    /// The condition of the level that the page needs is not met.
    bool unlockLock_ = false;
    bool atMaxLevel_ = false;
};

}  // namespace lanehold
