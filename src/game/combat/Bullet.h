#pragma once

#include "engine/scene/Node.h"
#include "game/config/TeamType.h"
#include "game/core/AnimCallbackBase.h"

namespace lanehold {

class SkeletonWrapper;
class BulletConfig;

enum BulletType : int { BT_Trap = 0, BT_Monster = 1, BT_Item = 2 };

enum BulletState : int {
    BS_Flying = 0,
    /// Playing "hit" or "miss".
    BS_Ending = 1,
    /// Lying still until it explodes.
    BS_Stopped = 2,
    BS_Exploding = 3,
    BS_Finished = 4,
};

/// A projectile on a quadratic Bezier curve, moved by `BulletController`. It knows its shooter by id only: one whose
/// shooter has left the lane still flies, but deals nothing.
class Bullet : public Node {
public:
    virtual BulletType getType() const = 0;

    SkeletonWrapper* getSkeleton() const { return skeleton_; }
    void setSkeleton(SkeletonWrapper* skeleton);
    const BulletConfig* getConfig() const { return config_; }
    void setConfig(const BulletConfig* config) { config_ = config; }
    TeamType getTeam() const { return team_; }
    void setTeam(TeamType team) { team_ = team; }

    BulletState getState() const { return state_; }
    void setState(BulletState state) { state_ = state; }
    /// When a stopped bullet explodes.
    float getTimeToNextState() const { return timeToNextState_; }
    void setTimeToNextState(float time) { timeToNextState_ = time; }

    /// Pixels per second along x, or along y for an item's missile.
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    /// The bullet's row in the walk band, in pixels from its bottom.
    float getRandomHeightPixel() const { return randomHeightPixel_; }
    void setRandomHeightPixel(float height) { randomHeightPixel_ = height; }

    void setBezierPoint(Vec2 source, Vec2 control, Vec2 target);
    /// The curve goes on beyond t = 1.
    Vec2 getBezierPoint(float t) const;
    const Vec2& getSource() const { return source_; }
    const Vec2& getTarget() const { return target_; }
    float getFlyPercent() const { return flyPercent_; }
    void setFlyPercent(float fraction) { flyPercent_ = fraction; }

private:
    SkeletonWrapper* skeleton_ = nullptr;
    const BulletConfig* config_ = nullptr;
    TeamType team_ = TT_Enemy;
    BulletState state_ = BS_Flying;
    float timeToNextState_ = 0;
    float speed_ = 0;
    float randomHeightPixel_ = 0;
    Vec2 source_;
    Vec2 control_;
    Vec2 target_;
    float flyPercent_ = 0;
};

/// A trap's shot. It flies past strongholds.
class TrapBullet : public Bullet {
public:
    static TrapBullet* create() { return makeAutoreleased<TrapBullet>(); }
    BulletType getType() const override { return BT_Trap; }

    int getTrapID() const { return trapID_; }
    void setTrapID(int id) { trapID_ = id; }

private:
    int trapID_ = -1;
};

/// A unit's shot, from its weapon or a skill.
class MonsterBullet : public Bullet {
public:
    static MonsterBullet* create() { return makeAutoreleased<MonsterBullet>(); }
    BulletType getType() const override { return BT_Monster; }

    int getMonsterID() const { return monsterID_; }
    void setMonsterID(int id) { monsterID_ = id; }

private:
    int monsterID_ = -1;
};

/// The missile of a special item. It falls straight down.
class ItemBullet : public Bullet {
public:
    static ItemBullet* create() { return makeAutoreleased<ItemBullet>(); }
    BulletType getType() const override { return BT_Item; }

    int getItemID() const { return itemID_; }
    void setItemID(int id) { itemID_ = id; }

private:
    int itemID_ = 0;
};

/// Finishes a bullet when its last animation ends. The bullet's own skeleton holds it, so it never outlives the bullet.
class BulletAnimCallback : public AnimCallbackBase {
public:
    static BulletAnimCallback* create() { return makeAutoreleased<BulletAnimCallback>(); }

    void setBullet(Bullet* bullet) { bullet_ = bullet; }
    void onEvent(AnimEventType event) override;

private:
    Bullet* bullet_ = nullptr;
};

}  // namespace lanehold
