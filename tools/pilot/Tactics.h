#pragma once

#include <limits>
#include <string>
#include <vector>

#include "game/upgrades/UpgradeLine.h"

namespace lanehold {

/// What a player means to do in a battle. Every list names what is wanted most first; whatever is still locked, or is
/// forbidden on the stage, is passed over.
struct Tactics {
    static constexpr int kNoStar = -1;

    /// A sensible player's choice for a stage, made from its goal alone.
    static Tactics plain(int stage);
    /// The same, bent towards the stage's star conditions; without restraints, past those that ask to leave something
    /// out, as a player does who has lost trying for them all.
    static Tactics forStars(int stage, bool withRestraints = true);

    /// The types to take along and to summon. A card of another type stays on the belt until that is full.
    std::vector<std::string> soldiers;
    /// The buildings to take along.
    std::vector<std::string> buildings;
    /// What to put on the free spots, from the camp outwards.
    std::vector<std::string> ringBuilds;
    int mostSummons = std::numeric_limits<int>::max();
    /// Stars that ask for touches a slow hand would otherwise spend on sap, by their place among the stage's three:
    /// while one is short of its goal, picking up drops, or leading with the hero, comes before summoning.
    int pickUpStar = kNoStar;
    int heroStar = kNoStar;
    int mostSap = std::numeric_limits<int>::max();
    /// False only answers what holds the battle up.
    bool fights = true;
    /// A slow hand: at most one touch in so many seconds of play, a drop taken with each. 0: a quick hand.
    float secondsPerTouch = 0;
};

/// The row of a soldier or a building in the level-up screen.
int rowOf(UpgradeTab tab, const std::string& name);
bool isOwned(UpgradeTab tab, int row);

}  // namespace lanehold
