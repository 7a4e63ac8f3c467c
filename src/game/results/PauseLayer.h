#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/UISoundEffect.h"
#include "game/results/BattleSummary.h"
#include "game/results/OfferPanel.h"
#include "game/shell/UIBase.h"

namespace lanehold {

/// The screen over a paused battle: its goal, its stars as they stand, the sound switches, an offer, and the ways out.
class PauseLayer : public UIBase, public UISoundEffect {
public:
    static PauseLayer* create() { return makeAutoreleased<PauseLayer>(); }
    /// Null until its layout has been loaded.
    static PauseLayer* shared() { return shared_; }

    PauseLayer();
    ~PauseLayer() override;

    /// Each opening chooses continue, until a button chooses another way out. On closing the screen stays visible,
    /// and the way out that was chosen waits, until its closing animation ends.
    void setShow(bool show);
    void closeAniComplete();
    void dealPromotion();

    void initEffectMusic();
    /// The collected items.
    void initShow();
    /// The title, the conditions, the goal, the stars and the offer.
    void setLabel();
    /// `index` counts from 0.
    void setCondition(int index, std::string_view text, std::string_view progress, bool obtained);
    void setFirstCondition(std::string_view text, std::string_view progress, bool obtained) {
        setCondition(0, text, progress, obtained);
    }
    void setSecondCondition(std::string_view text, std::string_view progress, bool obtained) {
        setCondition(1, text, progress, obtained);
    }
    void setThirdCondition(std::string_view text, std::string_view progress, bool obtained) {
        setCondition(2, text, progress, obtained);
    }

    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    bool onTouchBegan(const Touch&) override { return isVisible(); }

private:
    enum class Exit { None = -1, Continue = 0, Lobby = 1, Restart = 2 };

    /// Returns how many of them hold their star.
    int showConditions(const LevelAttributeItem& level);
    void leaveBy(Exit exit);

    void onClickX();
    void onClickContinue();
    void onClickHall();
    void onClickRestart();
    void onTurnEffect();
    void onTurnMusic();
    void onClickBuy();

    static inline PauseLayer* shared_ = nullptr;

    BitmapLabel* topicLabel_ = nullptr;
    BitmapLabel* titleLabel_ = nullptr;
    BitmapLabel* contentLabel_ = nullptr;
    std::array<BitmapLabel*, kStarConditions> conditionLabels_{};
    std::array<BitmapLabel*, kStarConditions> resultLabels_{};
    std::array<Sprite*, kStarConditions> starSprites_{};
    CollectionIcons requireSprites_{};
    Sprite* effectBanSprite_ = nullptr;
    Sprite* musicBanSprite_ = nullptr;
    OfferPanel offer_;
    Exit exit_ = Exit::None;
};

/// What follows the pause screen's closing animation.
struct PauseLayerAnimCallback {
    static void onAnimCloseComplete();
};

}  // namespace lanehold
