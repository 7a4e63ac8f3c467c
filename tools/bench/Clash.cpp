/*
 * Keeps a crowd of a chosen size fighting in view, as a steady load for measuring. Clash::open
 * must succeed first, because the constructor reads the enemy kinds from the current level and the
 * rest works on the running battle. Each frame then marks strays, sends replacements and steps the
 * pilot once. The two counters carry on from frame to frame, so the mix of kinds keeps rotating.
 */
#include "bench/Clash.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/config/ConfigManager.h"
#include "game/core/ResourceManager.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterFSM.h"
#include "game/profile/BattleLevelDataManager.h"
#include "pilot/BattlePlayer.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"

namespace lanehold {
namespace {

/// The share of the camera's travel that shows the middle of the lane, and what the view then holds.
constexpr float kCameraFraction = 0.5f;
/// Each side enters a little inside its edge of the view, and whoever passes the far edge is taken away.
constexpr float kEntryInset = 60;
// Units enter 60 inside an edge and are taken 40 beyond it, so a new one has 100 to be pushed back
// before it counts as a stray.
constexpr float kStrayMargin = 40;
/// New units a side sends in one frame at most, as waves and summons do.
constexpr int kMostSentPerFrame = 4;
/// Counted from 0; the summoned types' second level.
constexpr int kFriendLevel = 1;
constexpr float kOpeningSeconds = 6;
constexpr float kSettleSeconds = 8;
/// The player's turns that the opening may take before the clash is given up.
constexpr int kMostOpeningTurns = 100;

float now() {
    return battle().getCurTime();
}

/// The lane's x at the view's left and right edges.
std::pair<float, float> viewEdges() {
    // Converting the screen's left edge takes in the camera's scroll. The right edge adds the
    // window's width as it is, which holds while the lane is drawn unscaled.
    const float left = lane().convertToNodeSpace({0, 0}).x;
    return {left, left + winSize().width};
}

int countSide(TeamType team) {
    int count = 0;
    lane().forEachMonster(team, [&](const Monster* unit) { count += !unit->isDeadOrEscaping(); });
    return count;
}

// The unit gets its road and place before the lane lists it, so no walk over the lane's units
// meets one without a position. Its team must be set by now, as that decides which way it faces.
void enterBattle(Monster& unit, float x) {
    unit.getContainer()->setRoad(&lane());
    unit.placeOnRow(x);
    lane().addMonster(&unit);
    unit.face(getTeamDirection(unit.getTeamID()));
    MonsterFSM::initState(&unit);
    MonsterFSM::enterState(&unit, MonsterState::Walk, now());
}

}  // namespace

bool Clash::open(Pilot& pilot) {
    if (!goToLobby(pilot, [] { winStages(kStage - 1); }) || !startStage(pilot, kStage)) return false;
    Tactics tactics = Tactics::plain(kStage);
    tactics.fights = false;
    BattlePlayer player(pilot, tactics);
    for (int turns = 0; !(battle().isInGame() && battle().getLevelBattleTime() >= kOpeningSeconds); ++turns) {
        if (BattlePlayer::isOver() || turns > kMostOpeningTurns) return false;
        player.takeTurn();
    }
    battle().setRadarUpdatePos(kCameraFraction);
    // Runs one frame with the camera moved before a clash asks for the view's edges.
    pilot.step();
    return true;
}

// Without a level config the list of kinds stays empty, and topUp then sends no enemies. The list
// points into the level's config, which must outlive this clash.
Clash::Clash(int units) : units_(units) {
    const LevelConfig* waves = BattleLevelDataManager::shared()->getLevelConfig();
    if (!waves) return;
    for (const auto& [number, wave] : waves->waves) {
        for (const LevelConfig::BatchConfig& batch : wave->batches) {
            for (const LevelConfig::EnemyConfig& kind : batch.enemies) {
                // Kinds are told apart by name alone: if a later batch repeats a name at another
                // level, the first entry's level and drop ratio stand.
                const bool known = std::ranges::any_of(
                    enemyKinds_, [&](const LevelConfig::EnemyConfig* other) { return other->name == kind.name; });
                if (!known && wave->waveTeam == TT_Enemy) enemyKinds_.push_back(&kind);
            }
        }
    }
}

void Clash::frame(Pilot& pilot) {
    keepInside();
    topUp();
    pilot.step();
}

void Clash::settle(Pilot& pilot) {
    // At 800 units each side needs 400, and at 4 a frame that takes at least 100 frames, so the
    // time must cover more than the walk to the middle.
    for (int frame = 0; frame < static_cast<int>(kSettleSeconds / Pilot::kFrameTime); ++frame) this->frame(pilot);
}

int Clash::countAlive() const {
    return countSide(TT_Player) + countSide(TT_Enemy);
}

void Clash::keepInside() {
    const auto [left, right] = viewEdges();
    lane().forEachMonster(TT_Both, [left, right](Monster* unit) {
        const float x = unit->getPositionX();
        // Only marked here, because the walk over the lane's units is still under way.
        if (x < left - kStrayMargin || x > right + kStrayMargin) unit->setMarkToDelete(true);
    });
}

void Clash::topUp() {
    const int perSide = units_ / 2;
    // With 100 a side, 97 standing gives 3 to send and 90 gives 4. A side above its share gives a
    // negative number and sends none, so a smaller crowd is reached only through losses.
    const int friends = std::min(kMostSentPerFrame, perSide - countSide(TT_Player));
    for (int sent = 0; sent < friends; ++sent) sendFriend();
    const int enemies = enemyKinds_.empty() ? 0 : std::min(kMostSentPerFrame, perSide - countSide(TT_Enemy));
    for (int sent = 0; sent < enemies; ++sent) sendEnemy();
}

void Clash::sendFriend() {
    ConfigManager& configs = *ConfigManager::shared();
    const int index = static_cast<int>(nextFriend_++ % static_cast<std::size_t>(configs.getMonsterTypeNum()));
    Monster* unit =
        MonsterController::createMonster(index, kFriendLevel, &configs, ResourceManager::shared(), TT_Player);
    // If no unit came, the counter has still moved on, and the next call tries the next type.
    if (unit) enterBattle(*unit, viewEdges().first + kEntryInset);
}

void Clash::sendEnemy() {
    // The remainder needs at least one kind, which topUp checks before it calls.
    const LevelConfig::EnemyConfig& kind = *enemyKinds_[nextEnemy_++ % enemyKinds_.size()];
    Monster* unit = MonsterController::createNpc(ConfigManager::shared()->getMonsterConfig(kind.name));
    if (!unit) return;
    unit->setTeamID(TT_Enemy);
    unit->setLevelNpcConfig(&kind);
    unit->setNpcName(kind.name);
    unit->setDropOutRatio(kind.dropOutRatio);
    unit->initHaemalStrand(*ResourceManager::shared(), kind.lv);
    enterBattle(*unit, viewEdges().second - kEntryInset);
}

}  // namespace lanehold
