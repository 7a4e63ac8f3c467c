#pragma once

#include "game/hud/MonsterBar.h"

namespace lanehold {

/// Sends out the units that the player picks on the summon bar.
class MonsterUISelect : public MonsterBar::SelectCallback {
public:
    static MonsterUISelect* create() { return makeAutoreleased<MonsterUISelect>(); }

    bool onSelect(int monsterIdx, int slot) override;
};

}  // namespace lanehold
