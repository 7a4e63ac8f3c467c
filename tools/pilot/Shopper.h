#pragma once

#include <optional>

#include "pilot/Tactics.h"
#include "pilot/Watcher.h"

namespace lanehold {

class Pilot;

/// Spends gems in the level-up screen, by touches: on the camp, the sap and what the tactics bring into battle, always
/// the cheapest level first. It waits cooldowns out on the virtual clock, unless ending one costs next to nothing.
class Shopper {
public:
    Shopper(Pilot& pilot, Tactics tactics, Watcher watcher = {});

    /// From the lobby and back, until nothing it wants is affordable. False when the screen would not sell.
    bool spendGems();
    /// One level of a row of a tab (`UpgradeLine::at`), from the lobby and back.
    bool buy(int tab, int row);

private:
    /// An upgrade that the pilot means to buy: its place in the shop and its price.
    struct Wish {
        int tab = 0;
        int row = 0;
        int price = 0;
    };

    std::optional<Wish> chooseWish() const;

    Pilot& pilot_;
    Tactics tactics_;
    Watcher watcher_;
};

}  // namespace lanehold
