#include "game/hud/SoldierCard.h"

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/hud/UnitCard.h"

namespace lanehold {
namespace {

/// The z-order and the tag of each piece.
enum Piece : int { kBackground = 1, kLevel = 2, kIcon = 3 };

}  // namespace

void SoldierCard::initData() {
    Sprite* background = unitCard::createBackground();
    addChild(background, kBackground, kBackground);
    const Size half = background->getContentSize() * 0.5f;
    levelLabel_ = unitCard::createLevelLabel({-half.width, half.height});
    addChild(levelLabel_, kLevel, kLevel);
}

void SoldierCard::setSpriteIcon(Sprite* icon) {
    icon_ = icon;
    addChild(icon_, kIcon, kIcon);
    setContentSize(icon_->getContentSize());
}

void SoldierCard::updateLvValue(int level) {
    if (levelLabel_) levelLabel_->setString(std::to_string(level));
}

void SoldierCard::setSource(const LevelConfig::WaveConfig* wave, const LevelConfig::BatchConfig* batch,
                            const LevelConfig::EnemyConfig* enemy, int waveNum) {
    wave_ = wave;
    batch_ = batch;
    enemy_ = enemy;
    waveNum_ = waveNum;
}

bool SoldierCard::covers(Vec2 point) const {
    return icon_ && Rect::around(getPosition(), getContentSize()).contains(point);
}

}  // namespace lanehold
