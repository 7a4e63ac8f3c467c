#pragma once

#include "game/hud/MonsterBar.h"

namespace lanehold {

/// Sends out the units that the summon bar has been paid for.
class MonsterUISelect : public MonsterBar::SelectCallback {
public:
    static MonsterUISelect* create() { return makeAutoreleased<MonsterUISelect>(); }

    void onSelect(int monsterIdx, int slot) override;
};

}  // namespace lanehold
