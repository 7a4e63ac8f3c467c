#pragma once

#include "engine/scene/Node.h"
#include "game/config/LevelConfig.h"

namespace lanehold {

class BitmapLabel;
class Sprite;

/// One free unit, waiting on the card belt.
class SoldierCard : public Node {
public:
    static SoldierCard* create() { return makeAutoreleased<SoldierCard>(); }

    void initData();
    /// The icon gives the card its size: a card without one cannot be tapped.
    void setSpriteIcon(Sprite* icon);
    void updateLvValue(int level);
    /// The rows of the card file that dealt this card.
    void setSource(const LevelConfig::WaveConfig* wave, const LevelConfig::BatchConfig* batch,
                   const LevelConfig::EnemyConfig* enemy, int waveNum);
    const LevelConfig::EnemyConfig* getEnemy() const { return enemy_; }

    /// `point` is in the parent's space, where the card is centred on its position.
    bool covers(Vec2 point) const;

private:
    Sprite* icon_ = nullptr;
    const LevelConfig::WaveConfig* wave_ = nullptr;
    const LevelConfig::BatchConfig* batch_ = nullptr;
    const LevelConfig::EnemyConfig* enemy_ = nullptr;
    int waveNum_ = 0;
    BitmapLabel* levelLabel_ = nullptr;
};

}  // namespace lanehold
