#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/ObjRef.h"
#include "game/battle/RoadNode.h"
#include "game/combat/Trap.h"
#include "game/config/AttachEffect.h"
#include "game/config/BulletConfig.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/config/MonsterConfig.h"
#include "game/config/TrapConfig.h"
#include "game/monsters/Monster.h"
#include "support/EngineTest.h"
#include "support/TestSkeleton.h"

namespace lanehold {

class UIManager;

/// A real lane without a battle layer or HUD, on which every `step` is a frame of the fight. A test defines the few
/// rows it needs and changes their fields, so that it depends on none of the campaign's numbers.
class LaneTest : public EngineTest {
protected:
    static constexpr int kLaneLength = 1920;
    static constexpr float kGround = 128;
    /// Of the units' skeleton, in which "bullet", "Head" and "hit" are the only bones.
    static constexpr Vec2 kBulletBone{20, 40};
    static constexpr Vec2 kHeadBone{0, 80};
    static constexpr Vec2 kHitBone{4, 48};

    explicit LaneTest(Drawing drawing = Drawing::Null);
    ~LaneTest() override;

    RoadNode& road() { return *road_; }
    /// The battle clock; it starts at 0 and a frame moves it on before anything acts.
    float now() const { return now_; }
    /// Throws the lane away with all that is on it, and starts another.
    void restartLane();

    // Rows, which `ConfigManager` then finds by name. Link them by pointer.

    /// Career 1, 100 health, a tile a second, sees 4 tiles and reaches 1. Its blow takes exactly 10 health, once a
    /// second: 0.25 s of wind-up, 0.25 of recovery, 0.5 of cooldown. It neither flinches nor throws.
    MonsterConfig& defineUnit(const std::string& name);
    /// Sees, walks and strikes nothing.
    MonsterConfig& defineDummy(const std::string& name);
    /// Aimed, straight, 8 tiles a second for up to 20 tiles.
    BulletConfig& defineBullet(const std::string& name);
    /// Has no part and lasts a second.
    AttachEffect& defineEffect(const std::string& name);
    /// Type 11 with 1000 health; does nothing. Its skeleton has the bones "bullet" and "ui" and the box "touch".
    TrapConfig& defineTrap(const std::string& name);
    /// Writes and loads a skeleton, and returns the name of its data.
    std::string loadSkeleton(const std::string& name, const TestSkeleton& skeleton);

    // The lane's inhabitants. Hold a unit in an `ObjRef` to look at it after it has left.

    /// A unit with a health bar, walking. Its upgrade id, if it is the player's, is its name.
    Monster* spawn(const MonsterConfig& row, TeamType team, float x, float walkHeight = 0);
    /// Stands on the ground; its upgrade id is its name.
    Trap* build(const TrapConfig& row, TeamType team, float x);
    Trap* buildCamp(const TrapConfig& row, TeamType team, float x);
    /// With the default row.
    Trap* buildCamp(TeamType team, float x) { return buildCamp(defineTrap("camp" + std::to_string(team)), team, x); }

    /// Steps until `done`, for at most `seconds`. For `ASSERT_TRUE`.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, float seconds = 10);
    [[nodiscard]] bool runUntil(const Monster* unit, MonsterState state, float seconds = 10);

    std::vector<Monster*> units(TeamType team = TT_Both);
    std::vector<Bullet*> bullets();
    /// The texts of the floating numbers now showing, oldest first.
    std::vector<std::string> floatingNumbers();
    /// The name of the animation that the unit's body is playing.
    static std::string animationOf(const Monster* unit);
    /// What the kill goal of that side has counted.
    static int killsBy(TeamType team);

    /// The bound level: born points at 100 and 1820, and nothing drops.
    LevelAttributeItem level;

private:
    void writeLooks();
    void tickFight(float dt);
    void loadRow(const std::string& name, const std::function<void(const std::string& table)>& load);

    ObjRef<UIManager> screens_;
    RoadNode* road_ = nullptr;
    float now_ = 0;
    std::vector<MonsterConfig*> unitRows_;
    std::vector<BulletConfig*> bulletRows_;
    std::vector<TrapConfig*> trapRows_;
};

std::ostream& operator<<(std::ostream& out, MonsterState state);

}  // namespace lanehold
