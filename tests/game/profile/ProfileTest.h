#pragma once

#include <gmock/gmock.h>

#include <string>

#include "game/profile/PlayerInfo.h"
#include "support/EngineTest.h"

namespace lanehold {

/// A small campaign: chapter 1 has two stages and chapter 2 one. Stage 1-1 exists at all three difficulties and has two
/// items at easy; the others exist at easy and normal.
/// The units are "spear" and "bow", and "ghost", which has no experience table. The traps are "camp" and "tower".
class ProfileTest : public EngineTest {
protected:
    /// `profile` starts with the defaults, and is not saved until it is loaded.
    ProfileTest();

    void writeTable(const std::string& path, const std::string& columns, const std::string& rows);
    /// Records a win of that level, without the rewards of a battle.
    bool win(int big, int small, int dif, int stars = 0, const std::vector<std::string>& items = {});

    PlayerInfo& profile = *PlayerInfo::shared();
};

}  // namespace lanehold
