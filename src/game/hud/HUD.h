#pragma once

#include <map>
#include <string_view>

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class ProgressTimer;
class Sprite;

/// The strip along the top of a battle: radar, camp health, countdown, goals, gems and the pause button.
/// It holds no state of the battle, which pushes everything in. A drag on the radar moves the camera.
class HUD : public UIBase, public UISoundEffect {
public:
    static HUD* create() { return makeAutoreleased<HUD>(); }
    /// Null until its layout has been loaded.
    static HUD* shared() { return shared_; }

    HUD();
    ~HUD() override;
    bool init() override;

    bool bindMember(const MemberBinding& member) override;
    bool bindProperty(const PropertyBinding& property) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;
    void postLoaded() override;

    /// Fits the radar to a battle's lane, whose length is in points.
    void initData(int laneLength, int gems);
    /// Below 1 there is no countdown.
    void initTime(int seconds);
    /// The types are `GameCountType`s.
    void initGoal(int ourType, int ourNum, int enemyType, int enemyNum);
    void checkAutoPick();

    void setDiamondNum(int gems);
    void setRemainTime(int seconds);
    void setOurGoalPro(int progress) { ours_.goal.showProgress(progress); }
    void setEnemyGoalPro(int progress) { enemy_.goal.showProgress(progress); }

    /// `fraction` is of the camera's travel.
    void setRadarViewBoxPos(float fraction);
    /// Where a touch moves the camera to a fraction of its travel, in world space.
    Vec2 getRadarPoint(float fraction) const;
    /// An icon keeps the look and the height it was made with; only its x follows the unit.
    void updateMonsterIcon(int unitID, int team, bool hero, float laneX, float walkHeight);
    void deleteMonsterIcon(int unitID);
    /// A trap's icon never moves.
    void updateTrapIcon(int trapID, float laneX);
    void deleteTrapIcon(int trapID);
    /// Takes every unit and trap off the radar. The camps stay.
    void clearAllTempIcon();

    /// Places a camp's icon, and shows its health bar or, for a side without a camp, the bar's placeholder.
    void setCampIconShow(bool enemy, bool show, float laneX);
    void updateCampIcon(bool enemy, float laneX, bool alive);
    void setCampHpPro(bool enemy, float fraction);
    /// Shakes that side's health bar. Hits that come during the shake join it.
    void playHitAnim(bool enemy);
    /// Lets the bars of the camps that were hit follow their placeholders, which the timeline shakes.
    void updateHealthProPos();

    /// In world space.
    Vec2 getDiamondIconPos() const;
    /// As drawn on the screen.
    Size getBkgSize() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    /// One goal of the level on the bar, and its count.
    struct Goal {
        void init(int type, int number);
        void showProgress(int progress) const;

        Sprite* icon = nullptr;
        BitmapLabel* label = nullptr;
        int target = 0;
    };

    /// What the strip shows of one team.
    struct Side {
        Goal goal;
        Sprite* healthPlaceholder = nullptr;
        ProgressTimer* healthBar = nullptr;
        Sprite* campIcon = nullptr;
        bool hit = false;
    };

    /// A stretch of the radar's x axis.
    struct Span {
        static Span around(float centre, float width) { return {centre - width / 2, centre + width / 2}; }
        float at(float fraction) const { return min + (max - min) * fraction; }
        /// From 0 to 1, and 0 on a span without length.
        float fractionOf(float x) const;

        float min = 0;
        float max = 0;
    };

    using IconMap = std::map<int, Sprite*>;

    Side& side(bool enemy) { return enemy ? enemy_ : ours_; }
    void makeHealthBar(Side& side, const char* picture, Vec2 fixedEnd);
    Sprite* addRadarIcon(const char* picture, float laneX, float height = 0);
    float toRadarX(float laneX) const;
    void steerCamera(const Touch& touch);

    void onPauseUp();
    void hitAnimEnd();

    static inline HUD* shared_ = nullptr;

    ColorLayer* bkg_ = nullptr;
    BitmapLabel* diamondLabel_ = nullptr;
    Sprite* diamondIcon_ = nullptr;
    Sprite* diamondBkg_ = nullptr;
    BitmapLabel* timeLabel_ = nullptr;
    Sprite* battleIcon_ = nullptr;
    Sprite* autoPickSp_ = nullptr;
    Sprite* radarBkg_ = nullptr;
    Sprite* viewBox_ = nullptr;
    Sprite* vbBkg_ = nullptr;

    Side ours_;
    Side enemy_;
    bool hitAnimRunning_ = false;
    int shownSeconds_ = 0;

    float windowWidth_ = 0;
    int laneLength_ = 0;
    /// The middle of the radar's line.
    Vec2 viewBoxOrigin_;
    float iconYRange_ = 0;
    Span viewBoxSpan_;
    Span iconSpan_;
    IconMap trapIcons_;
    IconMap unitIcons_;
};

}  // namespace lanehold
