#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/config/LevelAttributeConfig.h"
#include "game/config/LevelDifficulty.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class LevelProductConfig;
class Menu;
class MenuItem;
class Sprite;
class StarCollectionData;

/// Which of a level's three star conditions a saved result earned, in their order. The profile keeps the progress on
/// each and the star count of the best result, not the stars themselves: a progress that meets its goal earned its
/// star, unless the count tells of fewer, as when a health floor or a strict list failed a condition that met its goal.
std::array<bool, kStarConditions> findEarnedStars(const LevelAttributeItem& row, const StarCollectionData* result);

/// The briefing that opens from a level's marker: the goal, the star conditions and the best result of the level that
/// the profile has chosen. Modal while visible. Its buttons act when its "close" timeline has ended.
class PushWindowLayer : public UIBase, public UISoundEffect {
public:
    static PushWindowLayer* create() { return makeAutoreleased<PushWindowLayer>(); }
    /// Null until its layout has been loaded.
    static PushWindowLayer* shared() { return shared_; }

    PushWindowLayer() { shared_ = this; }
    ~PushWindowLayer() override;
    bool init() override;

    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    void postLoaded() override;
    bool onTouchBegan(const Touch& /*touch*/) override { return isVisible(); }

    void setShow(bool show);
    /// Changes nothing unless the level has its row, wave table and drop table.
    void initShow();
    void openAniComplete();
    void closeAniComplete();
    /// True while "close" plays, after either button.
    bool isClosing() const;
    /// The close button; the back key presses it too.
    void onClickX();

    void setFirstCondition(const std::string& text) { setCondition(conditions_[0], text); }
    void setSecondCondition(const std::string& text) { setCondition(conditions_[1], text); }
    void setThirdCondition(const std::string& text) { setCondition(conditions_[2], text); }

private:
    enum class CloseReason { None = -1, StartLevel = 0, BackToMap = 1 };

    /// One star condition of the briefing.
    struct Condition {
        BitmapLabel* text = nullptr;
        /// Never shown: the briefing does not tell how far a condition was met.
        BitmapLabel* result = nullptr;
        /// Lit when the best result so far earned the condition's star.
        Sprite* mark = nullptr;
    };

    static void setCondition(const Condition& condition, const std::string& text);
    const StarCollectionData* findSavedResult() const;
    void showCollection(const StarCollectionData* result, const LevelProductConfig& drops);
    void showStars(int count);
    void showEarnedStars(const LevelAttributeItem& row, const StarCollectionData* result);
    void pointGuideAtStart();
    /// Whether that changed the selected tab.
    bool selectTab(LevelDifficulty difficulty);
    void pressTab(const char* handler, LevelDifficulty difficulty);
    void closeFor(CloseReason reason);

    void onStartFight();
    void onClickEasy() { pressTab("onClickEasy", LD_Easy); }
    void onClickNormal() { pressTab("onClickNormal", LD_Normal); }
    void onClickDifficult() { pressTab("onClickDifficult", LD_Hard); }

    static inline PushWindowLayer* shared_ = nullptr;

    BitmapLabel* topicLabel_ = nullptr;
    BitmapLabel* titleLabel_ = nullptr;
    BitmapLabel* contentLabel_ = nullptr;
    std::array<Condition, kStarConditions> conditions_{};
    std::array<Sprite*, 6> requireSprites_{};
    std::array<Sprite*, kStarConditions> starSprites_{};
    /// By difficulty. They are hidden, with their locks and mark, so the briefing only ever shows the first.
    std::array<MenuItem*, 3> tabs_{};
    Sprite* normalLock_ = nullptr;
    Sprite* difficultLock_ = nullptr;
    Sprite* easyStar_ = nullptr;
    MenuItem* fightButton_ = nullptr;
    Menu* menu_ = nullptr;

    LevelDifficulty curDifficulty_ = LD_Easy;
    MenuItem* selectedTab_ = nullptr;
    CloseReason closeReason_ = CloseReason::None;
};

/// Hands the ends of the briefing's timelines to the briefing, while there is one.
struct PushWindowAnimCallback {
    static void onAnimOpenComplete();
    static void onAnimCloseComplete();
};

}  // namespace lanehold
