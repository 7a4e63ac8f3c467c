#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "pilot/Tactics.h"
#include "pilot/Watcher.h"

namespace lanehold {

class Monster;
class Pilot;
class Trap;

/// The hand that fights one battle: it summons, builds, works the buildings, steers the hero and picks up drops. It has
/// one finger and does one thing at a time, as a person with a mouse would.
class Commander {
public:
    Commander(Pilot& pilot, Tactics tactics, Watcher watcher = {});

    /// Does what is most pressing, if anything is. Only while the battle runs, and while the hand is ready.
    void act();
    /// False while a slow hand rests from its last touch.
    bool isHandReady() const;
    /// Counts a touch made for the commander by whoever answers what holds the battle up.
    void noteTouch();

private:
    /// The living units, by lane x, as of the start of this turn.
    struct Lines {
        std::vector<float> friends;
        std::vector<float> enemies;
        /// Where the two sides meet, or will.
        float front = 0;
    };

    /// A unit that the pilot means to summon: its slot, its type and its price.
    struct Summon {
        int slot = 0;
        std::string type;
        int price = 0;
    };

    /// Whether the star at this place among the stage's three is still short of its goal.
    static bool isChasing(int star);
    void readLines();
    int countEnemiesNear(float x, float reach) const;
    bool isCampThreatened() const;

    // Each answers whether it took the turn.
    bool emptyFullWell();
    bool workBuildings();
    bool work(Trap& building);
    bool sweepWithFire(Trap& building);
    bool barTheWay(Trap& building);
    bool tendGate(Trap& barrack);
    bool castHeroSkill();
    bool steerHero();
    bool playCard();
    bool spendSap();
    bool pickUpDrop();
    bool followFront();

    std::optional<Summon> chooseSummon() const;
    void build(const std::string& kind, Vec2 spot);
    bool tapBuilding(Trap& building);
    // Every touch of the fight goes through these, so that a slow hand rests before each.
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, float seconds);
    void rest();
    /// Taps the radar unless that part of the lane is well in view.
    bool lookAt(float laneX);

    Pilot& pilot_;
    Tactics tactics_;
    Watcher watcher_;
    Lines lines_;
    std::map<std::string, int> sapSpentOn_;
    int sapSpent_ = 0;
    int summons_ = 0;
    std::size_t nextBuild_ = 0;
    /// Wells that a touch did not empty.
    std::vector<int> deafWells_;
    std::optional<unsigned long> lastTouchFrame_;
};

}  // namespace lanehold
