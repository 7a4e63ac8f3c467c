#pragma once

#include "engine/scene/Node.h"
#include "game/config/LevelConfig.h"

namespace lanehold {

class Sprite;

/// One free unit, waiting on the card belt.
class SoldierCard : public Node {
public:
    static SoldierCard* create() { return makeAutoreleased<SoldierCard>(); }

    void initData();
    void setSpriteIcon(Sprite* icon);
    void updateLvValue(int level);
    /// The rows of the card file that dealt this card.
    void setSource(const LevelConfig::WaveConfig* wave, const LevelConfig::BatchConfig* batch,
                   const LevelConfig::EnemyConfig* enemy, int waveNum);
};

}  // namespace lanehold
