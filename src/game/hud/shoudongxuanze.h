#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TableView.h"
#include "game/core/UISoundEffect.h"
#include "game/hud/Lineup.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class Sprite;

/// The modal window in which traps (above) and soldiers (below) are picked before a battle.
class shoudongxuanze : public UIBase, public UISoundEffect, public TableViewDataSource, public TableViewDelegate {
public:
    /// Half of the window: a table of all there is, a row of slots for what is chosen, and a light for "nothing".
    struct Side {
        Lineup& lineup;
        std::span<Sprite*> slots;
        Node* frame = nullptr;
        Sprite* light = nullptr;
        TableView* table = nullptr;
    };

    static constexpr Size kCellSize{84, 82};

    static shoudongxuanze* create() { return makeAutoreleased<shoudongxuanze>(); }
    /// Null until its layout has been loaded.
    static shoudongxuanze* share() { return shared_; }

    shoudongxuanze() { shared_ = this; }
    ~shoudongxuanze() override {
        if (shared_ == this) shared_ = nullptr;
    }

    bool init() override;
    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    void postLoaded() override;

    /// Once, after loading.
    void initTable();
    void setShow(bool show);
    /// Handed back to the battle layer by the continue button.
    void setEntryTime(float dt) { entryTime_ = dt; }
    /// Takes the padlock off what was just unlocked early.
    void lockCallBack();
    /// What a win has unlocked joins the choice while there is room. Both save the profile.
    void pushNewUnlockArmy(const std::vector<std::string>& typeNames);
    void pushNewUnlockTraps(const std::vector<std::string>& upgradeIDs);

    const Side& getTrapSide() const { return traps_; }
    const Side& getSoldierSide() const { return soldiers_; }

    bool onTouchBegan(const Touch&) override { return isVisible(); }
    void onTouchEnded(const Touch& touch) override;

    int numberOfCells(TableView& table) override;
    Size cellSizeForIndex(TableView&, int) override { return kCellSize; }
    TableViewCell* cellForIndex(TableView& table, int index) override;
    void cellTouched(TableView& table, TableViewCell& cell) override;

private:
    Side& sideOf(const TableView& table) { return &table == traps_.table ? traps_ : soldiers_; }
    void buildTable(Side& side);
    void onClickContinue();

    static inline shoudongxuanze* shared_ = nullptr;

    TrapLineup trapLineup_;
    SoldierLineup soldierLineup_;
    std::array<Sprite*, TrapLineup::kLimit> trapSlots_{};
    std::array<Sprite*, SoldierLineup::kLimit> soldierSlots_{};
    Side traps_{trapLineup_, trapSlots_};
    Side soldiers_{soldierLineup_, soldierSlots_};
    float entryTime_ = 0;
};

}  // namespace lanehold
