/*
 * Works through a level's two timed files: one sends units onto the lane, the other deals cards to
 * the belt. Each tick asks `LevelController` whether something is due at the cursor, finds the
 * wave and batch there, makes one unit or card and then moves the cursor on. Whether or not
 * anything was due, it ends by passing on how many units of the awaited wave are alive, so that a
 * wait for their death can end.
 */
#include "game/battle/Waves.h"

#include "engine/base/Log.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/LevelController.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/SpecialEffect.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Translation.h"
#include "game/hud/InGamePrompt.h"
#include "game/hud/SoldierCard.h"
#include "game/hud/TransmitBelt.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterFSM.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

constexpr Vec2 kNewCardPosition{800, 74};

// A share of the way between the two born points: with points at 100 and 1900, a `waveBornPos` of
// 0.25 gives 550.
float bornX(const LevelConfig::WaveConfig& wave) {
    const LevelAttributeItem& level = levelRow();
    return level.leftBornPoint + (level.rightBornPoint - level.leftBornPoint) * wave.waveBornPos;
}

// Makes one unit and sets it going. When the team is unknown, or no row or unit comes back,
// nothing is made, but the caller still moves the cursor on, so a bad row does not hold up the
// wave.
void spawnUnit(float now, WavePosition at, RoadNode* road) {
    const TeamType team = at.wave->waveTeam;
    if (team != TT_Player && team != TT_Enemy) {
        logLine("wave %d is of unknown team %d", at.wave->waveNum, team);
        return;
    }
    ConfigManager* configs = ConfigManager::shared();
    const LevelConfig::EnemyConfig* row = at.batch->getRandomEnemy();
    Monster* unit = row ? MonsterController::createNpc(configs->getMonsterConfig(row->name)) : nullptr;
    if (!unit) return;

    unit->setWaveIndex(at.wave->waveNum);
    unit->setTeamID(team);
    unit->setLevelNpcConfig(row);
    unit->setNpcName(row->name);
    // Only enemies leave drops, whatever the row says for a player's unit.
    unit->setDropOutRatio(team == TT_Enemy ? row->dropOutRatio : 0);
    unit->initHaemalStrand(*ResourceManager::shared(), row->lv);
    if (SkeletonWrapper* body = unit->getBody(); body && !row->forceSkin.empty()) {
        body->setSkin(row->forceSkin);
    }

    // The team has to be set before this, since it decides the grid in which the lane files the
    // unit.
    road->addMonster(unit);
    unit->getContainer()->setRoad(road);
    unit->placeOnRow(bornX(*at.wave));
    unit->face(getTeamDirection(team));
    if (const AttachEffect* effect = configs->getAttachEffect(row->attachEffectName)) {
        applySpecialEffect(now, unit, unit, effect);
    }

    // A unit the player steers stands and waits for orders. The same kind on the enemy's side
    // walks like the rest.
    const bool isHero = team == TT_Player && unit->getConfig()->bUserControl;
    MonsterFSM::initState(unit);
    MonsterFSM::enterState(unit, isHero ? MonsterState::HeroStand : MonsterState::Walk, now);
}

void announce(const LevelConfig::WaveConfig& wave) {
    InGamePrompt* prompt = InGamePrompt::shared();
    if (!prompt) return;
    // The icon is set even for a wave without an animation, while the text is set only along with
    // one.
    prompt->setIconImage(wave.wavePromptImage, !wave.wavePromptImage.empty());
    if (wave.wavePromptAnimName.empty()) return;
    prompt->setLabelStr(localText(wave.wavePrompt));
    prompt->playAnim(wave.wavePromptAnimName);
}

// No difficulty above 0 has been reached in this level, which counts as never won.
bool wasNeverWon() {
    const PlayerInfo& player = *PlayerInfo::shared();
    return player.maxDifInLevel(player.battleLevel->bigLevel, player.battleLevel->smallLevel) <= 0;
}

// Draws a row from the batch and hands that same row to the card, so the level and picture shown
// belong to the unit it stands for.
void dealCard(WavePosition at, TransmitBelt& belt) {
    ConfigManager* configs = ConfigManager::shared();
    const LevelConfig::EnemyConfig* row = at.batch->getRandomEnemy();
    const MonsterConfig* unit = row ? configs->getMonsterConfig(row->name) : nullptr;
    if (!unit) return;

    SoldierCard* card = SoldierCard::create();
    card->initData();
    card->updateLvValue(row->lv);
    const auto* upgrades = configs->getMonsterUpgradeConfig(unit->typeName);
    // Without an upgrade row for this level the card is still dealt, only with no picture set.
    if (const auto* upgrade = upgrades ? upgrades->getConfig(row->lv) : nullptr) {
        card->setSpriteIcon(ResourceManager::shared()->createSpriteByImagePath(upgrade->image));
    }
    card->setSource(at.wave, at.batch, row, at.wave->waveNum);
    belt.addCard(card);
    card->setPosition(kNewCardPosition);
}

void releaseWhenWaveIsGone(float now, WaveDynamic& cursor, const RoadNode& road, const LevelConfig* file) {
    LevelController::tickWaitAllDead(now, cursor, road.getAliveWaveMonsterNum(cursor.waitWave), file);
}

}  // namespace

void tickLevelWave(float now, WaveDynamic& cursor, RoadNode* road) {
    const LevelConfig* file = BattleLevelDataManager::shared()->getLevelConfig();
    bool newWave = false;
    bool newBatch = false;
    if (LevelController::isNpcNeedCreate(now, cursor, file, newWave, newBatch)) {
        const WavePosition at = LevelController::locate(cursor, file);
        spawnUnit(now, at, road);
        if (newWave) announce(*at.wave);
        // The talk belongs to the first unit of a batch and is no longer held once the level has
        // been won.
        if (newBatch && cursor.curEnemy == 0 && !at.batch->talkPath.empty() && wasNeverWon()) {
            RoadLevelLayer::shared()->beginBatchTalk(at.batch->talkPath, at.batch->posInScreen);
        }
        // This comes last because everything above reads the cursor's present place.
        LevelController::waitNextNpc(now, cursor, file);
    }
    releaseWhenWaveIsGone(now, cursor, *road, file);
}

void tickLevelCard(float now, WaveDynamic& cursor, RoadNode* road) {
    const LevelConfig* file = BattleLevelDataManager::shared()->getCardConfig();
    TransmitBelt* belt = LevelScene::shared()->getTb();
    bool newWave = false;
    bool newBatch = false;
    if (belt && LevelController::isNpcNeedCreate(now, cursor, file, newWave, newBatch)) {
        if (belt->getCardNum() >= TransmitBelt::kCapacity) {
            // The cursor stays on this card and only its time is set anew, so a full belt delays a
            // card but does not skip it.
            LevelController::resetNextTime(now, cursor, file);
        } else {
            dealCard(LevelController::locate(cursor, file), *belt);
            LevelController::waitNextNpc(now, cursor, file);
        }
    }
    // Runs even without a belt, so a wait in the card file can still end.
    releaseWhenWaveIsGone(now, cursor, *road, file);
}

}  // namespace lanehold
