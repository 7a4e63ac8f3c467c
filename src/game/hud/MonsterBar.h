#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ObjRef.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class ProgressTimer;
class Sprite;

/// The summon bar: six unit slots and the battle resource that pays for them. It counts no cooldown and owns no
/// resource; both are pushed in. A slot summons as soon as it is touched, and refuses in silence.
class MonsterBar : public UIBase, public UISoundEffect {
public:
    static constexpr int kSlotCount = 6;

    /// Carries out a summon that the bar has allowed.
    class SelectCallback : public Ref {
    public:
        /// False when no unit could be made, which must then cost nothing.
        virtual bool onSelect(int monsterIdx, int slot) = 0;
    };

    /// One slot: its pieces, all of them children of `base`, and what it offers.
    struct BuildInfo {
        /// Whether the layout gave all that a slot needs.
        bool isBound() const { return base && costLabel && levelLabel && triangle; }
        bool canSummon() const { return ready && !locked && !forbidden; }

        ObjRef<Sprite> base;
        ObjRef<Sprite> picture;
        ObjRef<ProgressTimer> cooldownMask;
        ObjRef<BitmapLabel> costLabel;
        ObjRef<BitmapLabel> levelLabel;
        ObjRef<Sprite> forbidMark;
        ObjRef<Sprite> triangle;
        /// Of the cooldown: 1 once it is over.
        float progress = 1;
        /// Cooled down and affordable.
        bool ready = false;
        bool locked = false;
        bool forbidden = false;
        int cost = 0;
    };

    static MonsterBar* create() { return makeAutoreleased<MonsterBar>(); }
    /// Null until its layout has been loaded.
    static MonsterBar* shared() { return shared_; }

    MonsterBar();
    ~MonsterBar() override;
    bool init() override;

    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    void postLoaded() override;

    void reset();
    void setCallback(SelectCallback* callback) { callback_ = callback; }
    void checkAutoPcik();

    /// An empty `imagePath` marks the slot empty. Here and below, a slot that the bar lacks is ignored.
    void setIndexInfo(int slot, const std::string& imagePath, int cost, bool forbidden, int level);
    /// Also holds the slot's cost against the present resource.
    void updateBuildProgress(int slot, float progress);
    const BuildInfo& getSlot(int slot) const { return slots_.at(slot); }
    bool isComplete(int slot) const { return hasSlot(slot) && slots_[slot].ready; }
    /// Follows each change of a slot. The bar has nothing to add to it.
    void updateCellsState() {}

    void setResNum(int amount);
    void setResLimitNum(int limit);
    void setClockProShow(bool show);
    void updateClockPro(float percent);
    void playAddResAnim() { playAnimation("resAdd"); }

    /// The middle of a slot, in world space.
    Vec2 getSlotPos(int slot) const;
    /// Where the first tutorial points.
    Vec2 getTeachPos() const { return getSlotPos(0); }
    /// In world space.
    Vec2 getAddResourcePos() const;

    bool onTouchBegan(const Touch& touch) override;

private:
    bool hasSlot(int slot) const { return slot >= 0 && slot < kSlotCount && slots_[slot].isBound(); }
    void makeRefillClock();
    std::optional<int> findSlotAt(Vec2 location) const;
    void summon(int slot);

    void onTouchFly();
    void onSelect(Node* sender);

    static inline MonsterBar* shared_ = nullptr;

    std::array<BuildInfo, kSlotCount> slots_;
    ObjRef<SelectCallback> callback_;
    bool folded_ = true;

    ObjRef<Sprite> background_;
    ObjRef<BitmapLabel> moneyLabel_;
    Sprite* goldIcon_ = nullptr;
    BitmapLabel* resourcesLabel_ = nullptr;
    BitmapLabel* resourcesLimitLabel_ = nullptr;
    Sprite* clockIcon_ = nullptr;
    ProgressTimer* refillClock_ = nullptr;
    Sprite* autoPickSp_ = nullptr;
};

}  // namespace lanehold
