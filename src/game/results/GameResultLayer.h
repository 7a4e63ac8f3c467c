#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/UISoundEffect.h"
#include "game/results/BattleSummary.h"
#include "game/results/ExperiencePage.h"
#include "game/results/OfferPanel.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class MenuItem;

/// The screen after a battle: stars, gems, unlocks, an offer and the ways on. The rewards are in the profile before it
/// opens; it only shows them.
///
/// Its menu appears after a number of steps: the end of the gem count-up, the opening timeline's "callMonster", and
/// one for each announcement.
class GameResultLayer : public UIBase, public UISoundEffect {
public:
    static GameResultLayer* create() { return makeAutoreleased<GameResultLayer>(); }
    /// Null until its layout has been loaded.
    static GameResultLayer* shared() { return shared_; }

    GameResultLayer();
    ~GameResultLayer() override;

    /// Hiding cuts the count-up and the announcements short; what was still to be announced joins the selection.
    void setShow(bool show);
    /// Shows the next announcement, or the menu when none is left.
    void onUnlock();
    void dealPromotion();

    // The experience page. Battles earn no experience, so nothing in the game fills it or runs its bars.
    void setMonsterOriginExp(const std::map<std::string, MonsterTypeExpData*>& records);
    void setMonsterData();
    void updateMonsterExpPro(float dt);

    bool bindMember(const MemberBinding& member) override;
    bool bindProperty(const PropertyBinding& property) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;
    void postLoaded() override;
    bool onTouchBegan(const Touch&) override { return isVisible(); }

private:
    static constexpr int kBaseSteps = 2;

    /// One star condition of the result, and whether it was met.
    struct ConditionRow {
        Sprite* starSmall = nullptr;
        BitmapLabel* content = nullptr;
        BitmapLabel* progress = nullptr;
        Sprite* earnedMark = nullptr;
    };
    /// Where the menu's buttons stand.
    struct MenuPlaces {
        float lobbyX = 0;
        float replayX = 0;
    };

    void initData();
    void setStarData(bool win);
    void showCondition(const LevelAttributeItem& level, int index, bool earned);
    void setCollectionData();
    void setCollectionItemShow(int count);
    void playOpening();
    void setMenuState(bool show, bool showNext, bool win);
    void showMenu() { setMenuState(true, false, win_); }
    void hideMenu() { setMenuState(false, false, false); }

    void onLobbyItemUp();
    void onReplayItemUp();
    void onNextLevelItemUp();
    void onNextItemUp();
    void onClickSoldier();
    void onClickStudy();
    void onClickBuy();

    void calDiamond();
    void addDiamondStep(float dt);
    void beginAddAni();
    void tribleAddAni(float dt);
    void stopCountUp();
    void callMonster();
    void noUseMonsterExp();
    void addMonsterExpBegin();
    void addMonsterExpEnd();
    void updateMonsterExpProEnd();
    /// After a step: the menu when it was the last, or else, if `mayAnnounce`, the announcements.
    void moveOn(bool mayAnnounce);

    void calUnlockData();
    void announceSoldier();
    void announceBuilding();
    void dropAnnouncements();

    static inline GameResultLayer* shared_ = nullptr;

    Sprite* bigPanelBkg_ = nullptr;
    Node* loseTitleNode_ = nullptr;
    Node* winTitleNode_ = nullptr;
    Node* starIconNode_ = nullptr;
    Node* diamondNode_ = nullptr;
    Node* starContentNode_ = nullptr;
    std::array<Sprite*, kStarConditions> starIcons_{};
    BitmapLabel* diamondLabel_ = nullptr;
    std::array<ConditionRow, kStarConditions> conditions_{};
    CollectionIcons collectionIcons_{};
    Node* menuNode_ = nullptr;
    MenuItem* nextItem_ = nullptr;
    MenuItem* replayItem_ = nullptr;
    MenuItem* lobbyItem_ = nullptr;
    MenuItem* nextLevelItem_ = nullptr;
    MenuPlaces placesAfterWin_;
    MenuPlaces placesAfterLoss_;
    OfferPanel offer_;

    bool win_ = false;
    int starCount_ = 0;
    int stepCount_ = 0;
    int stepTotal_ = kBaseSteps;
    int gemTotal_ = 0;
    float countUpTime_ = 0;

    std::string itemTitle_;
    std::string attributeTitle_;
    std::vector<std::string> newSoldiers_;
    std::vector<std::string> newBuildings_;
    bool newAttribute_ = false;

    Node* monsterExpNode_ = nullptr;
    ExperiencePage experience_;
    bool pageEnded_ = false;
    bool barsDone_ = false;
};

}  // namespace lanehold
