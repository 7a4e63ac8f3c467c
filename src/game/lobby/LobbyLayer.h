#pragma once

#include <array>
#include <string_view>

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BigMapBar;
class BitmapLabel;
class FlagShow;
class MenuItem;
class Sprite;

/// The screen between battles: the level map, which it lets the finger drag, and the way to the upgrades and the help.
class LobbyLayer : public UIBase, public UISoundEffect {
public:
    static LobbyLayer* create() { return makeAutoreleased<LobbyLayer>(); }
    bool init() override;

    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;
    void postLoaded() override;

    void setShow(bool show);
    /// Brings gems, markers and hints up to date. With `intro` the controls make their entrance and the flag before the
    /// current one presents its stars; without, the map jumps to the current flag.
    void initLabel(bool intro);
    void setDiamondNum(int gems);
    /// Whether taps on the map's markers are acted on.
    void setCanTouch(bool canTouch);
    /// Plays "close", whose end draws the curtain that leads into the battle.
    void playClose();
    /// Puts the tutorial's guide on the current flag, as long as that is the first.
    void initTeach(int curtainType);
    /// The flag before the one with this tag presents its stars.
    void playFlagAni(int tag);
    void stopFlagAni();
    /// The game shows none.
    void popAdvertisement() {}

    BigMapBar* getMap() const { return backMap_; }
    /// How far the map is dragged from its rest, and how far it may be.
    Vec2 getScrollOffset() const { return scrollOffset_; }
    Rect scrollRange() const;
    FlagShow* getCurFlag() const { return curFlag_; }

    // The drag does not pin the map to the finger: moves set a velocity, which dies away after the release.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void update(float dt) override;

private:
    /// The width that the layout is drawn for. The map rests with its middle at half of it, on every window.
    static constexpr float kDesignWidth = kLayoutSize.width;

    void initShow();
    void initData();
    void initEffectMusic();
    void showUpgradeHints();

    void onTurnEffect();
    void onTurnMusic();
    void onClickSoldier();
    void onClickArchitecture();
    void onClickHelp();
    void onClickTop1() { playUISoundEffect("onClickTop1"); }
    void onClickTop2() { playUISoundEffect("onClickTop2"); }
    void onClickTop3() { playUISoundEffect("onClickTop3"); }
    void onClickTop4() { playUISoundEffect("onClickTop4"); }
    void onClickFight() { playUISoundEffect("onClickFight"); }
    void onClickSetting() {}
    void onClickMoreGame() {}
    void introCallBack() { playAnimation("yindao"); }

    /// Follows the finger, then coasts to a stop.
    void coastMap(float dt);
    void scrollToFlag(const FlagShow& flag);
    /// Ends the drag and the coasting, and brings the flag into view.
    void stopMapAt(const FlagShow& flag);

    BitmapLabel* numberLabel_ = nullptr;
    BigMapBar* backMap_ = nullptr;
    Sprite* effectBanSprite_ = nullptr;
    Sprite* musicBanSprite_ = nullptr;
    Sprite* armyBlink_ = nullptr;
    Sprite* trapBlink_ = nullptr;
    Sprite* armyTips_ = nullptr;
    Sprite* trapTips_ = nullptr;
    MenuItem* effectItem_ = nullptr;
    MenuItem* musicItem_ = nullptr;
    MenuItem* settingItem_ = nullptr;
    std::array<Sprite*, 3> lockSprites_{};
    std::array<MenuItem*, 4> bigStadges_{};
    /// The gems and switches above the map and the upgrade buttons below it.
    std::array<Node*, 2> controls_{};

    FlagShow* curFlag_ = nullptr;

    bool isTouching_ = false;
    /// Seconds since the drag began, and their count at its last move.
    float touchClock_ = 0;
    float lastMoveTime_ = 0;
    float releaseTime_ = 0;
    Vec2 lastTouchPos_;
    /// Points per second.
    Vec2 scrollVelocity_;
    /// Of the map from its resting place.
    Vec2 scrollOffset_;
};

/// Receives the end of the lobby's "close" timeline.
struct LobbyLayerAnimCallback {
    static void onAnimCloseComplete();
};

}  // namespace lanehold
