#pragma once

#include <string_view>

#include "engine/ui/TableView.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"
#include "game/upgrades/LevelUpPanel.h"
#include "game/upgrades/UpgradeLine.h"

namespace lanehold {

class BitmapLabel;
class LvUpCell;
class Sprite;

/// Sells levels for gems: a list of the soldiers or of the buildings (the mode, an `UpgradeTab`), and a panel for the
/// chosen row. A purchase starts the tab's cooldown; while that runs, the same button offers to finish it.
class SoldierLvUpLayer : public UIBase, public UISoundEffect, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr Size kRowSize{102, 100};

    static SoldierLvUpLayer* create() { return makeAutoreleased<SoldierLvUpLayer>(); }

    bool init() override;
    void postLoaded() override;
    /// Once, after loading.
    void initTable();
    void setShow(bool show, int mode);
    void initShow(int mode);

    /// Fill the panel, and the chosen row's cell, for a row of the soldiers and of the buildings.
    void updateState(int row);
    void updateCastle(int row);
    void updateDiaNum();
    void updateCoolDown();
    void setCoolDownTime(long seconds);

    /// Buys the chosen row's next level, or offers to finish the cooldown that stands in the way.
    void onClickLvUp();
    /// The close button; the back key presses it too.
    void onClickX();

    TableView* getList() const { return list_; }
    /// From a purchase until its flourish is over. Rows, tips and the next purchase wait for that.
    bool isBusy() const { return busy_; }

    bool onTouchBegan(const Touch&) override { return isVisible(); }
    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;

    int numberOfCells(TableView&) override { return UpgradeLine::rowCount(mode_); }
    Size cellSizeForIndex(TableView&, int) override { return kRowSize; }
    TableViewCell* cellForIndex(TableView& table, int index) override;
    void cellTouched(TableView& table, TableViewCell& cell) override;

private:
    static constexpr int kNoMode = -1;

    void onClickLock();
    void onTipsClick();
    void onUpArrowClick();
    void onDownArrowClick();

    void upgradeFinish() { busy_ = false; }
    void callShowInfo();
    void callShowNormal();
    void backFinish();
    void infoFinish() {}

    LvUpCell* cellOnScreen(int row) const;
    void selectRow(int row);
    void refillPanel() { fillPanel(mode_, row_); }
    void fillPanel(int tab, int row);

    bool canAfford(const UpgradeLine& line) const;
    void buy(const UpgradeLine& line);
    void offerToFinishCooldown(int levelPrice);

    LevelUpPanel panel_;
    ObjRef<Node> listPlace_;
    ObjRef<Node> normalView_;
    ObjRef<Node> tipsView_;
    ObjRef<Sprite> backSprite_;
    ObjRef<Sprite> tipsSprite_;
    ObjRef<Sprite> flash_;
    ObjRef<BitmapLabel> gems_;
    TableView* list_ = nullptr;

    int mode_ = kNoMode;
    int row_ = 0;
    bool tipsShown_ = false;
    /// As of the last tick, so that the button does what the label says.
    bool cooldownOver_ = false;
    bool busy_ = false;
};

}  // namespace lanehold
