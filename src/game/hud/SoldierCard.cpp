#include "game/hud/SoldierCard.h"

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/core/ResourceManager.h"
#include "game/hud/UnitCard.h"

namespace lanehold {
namespace {

/// The z-order and the tag of each piece.
enum Piece : int { kBackground = 1, kLevel = 2, kIcon = 3, kBadge = 4 };

/// The summon slots' level tab, so that a card's level reads as a badge and not as a stray figure.
constexpr const char* kBadgePicture = "texture/InGame.pkg/slotLevel.png";
/// Where the tab's centre lies from the card's top-left corner: under the figure.
constexpr Vec2 kBadgeCentre{12, -15};

}  // namespace

void SoldierCard::initData() {
    Sprite* background = unitCard::createBackground();
    addChild(background, kBackground, kBackground);
    const Size half = background->getContentSize() * 0.5f;
    if (Sprite* badge = ResourceManager::shared()->createSpriteByImagePath(kBadgePicture)) {
        badge->setPosition(Vec2{-half.width, half.height} + kBadgeCentre);
        // Beneath the figure: of two pieces at one z-order, the one added first is drawn first.
        addChild(badge, kLevel, kBadge);
    }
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
