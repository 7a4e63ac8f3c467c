#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/TableView.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class Menu;
class Sprite;

/// The slot machine that a chest opens: one paid spin of three reels of soldiers, which then walk into the battle.
/// With N soldier types, result i stands for type i mod N at level i / N + 1. The machine lets the battle go on through
/// `LevelScene::resumeFromGbm`. A spin goes on, and pays out, when the player closes the machine over it.
/// A chest opens it by itself, under a finger that may be busy with the battle: only its close button takes a touch
/// before a person could have seen it.
class GamblingMachine : public UIBase, public UISoundEffect, public TableViewDataSource {
public:
    static constexpr int kReelCount = 3;
    static constexpr Size kCellSize{87, 84};

    static GamblingMachine* create() { return makeAutoreleased<GamblingMachine>(); }

    bool init() override;
    /// Once, after loading.
    void initTable();
    /// False does not hide at once: it plays the ending, which hands the results over.
    void setShow(bool show);
    /// Stops a spin and hides at once: nothing is handed over and nothing resumed.
    void cancel();
    /// The close button; the back key presses it too.
    void onClickX();

    /// The result whose even share of the range 0 to 1 holds the fraction.
    static int getResult(float fraction);
    /// In gems. The layout sets it, as "spinPrice", since it also shows it.
    int getSpinPrice() const { return static_cast<int>(spinPrice_); }

    bool onTouchBegan(const Touch&) override { return isVisible(); }
    bool bindMember(const MemberBinding& member) override;
    bool bindProperty(const PropertyBinding& property) override { return property.to("spinPrice", spinPrice_); }
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;

    int numberOfCells(TableView& table) override;
    Size cellSizeForIndex(TableView&, int) override { return kCellSize; }
    TableViewCell* cellForIndex(TableView& table, int index) override;

private:
    static constexpr float kDefaultSpinPrice = 100;

    /// One reel of the machine, with its multiplier.
    struct Reel {
        void turn(float distance);
        void stopAt(int result);

        ObjRef<Sprite> place;
        ObjRef<BitmapLabel> multiplier;
        TableView* table = nullptr;
    };

    TableView* buildReel(Sprite& place);
    void setAtRest();
    void letGoOfButtons();
    void onClickStart();
    void tickShake(float dt);
    void finishSpin();
    void disappearFinish();
    void doNothing() {}

    /// Left to right, which is the order they stop in.
    std::array<Reel, kReelCount> reels_;
    std::array<ObjRef<Sprite>, 6> covers_;
    ObjRef<Menu> buttons_;
    ObjRef<Node> closeButton_;
    ObjRef<Node> frame_;
    ObjRef<Sprite> leftPointer_;
    ObjRef<Sprite> rightPointer_;

    float spinPrice_ = kDefaultSpinPrice;
    /// One for each reel that has stopped.
    std::vector<int> results_;
    float elapsed_ = 0;
    bool jackpot_ = false;
    bool armed_ = false;
};

}  // namespace lanehold
