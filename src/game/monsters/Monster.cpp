/*
 * Implements the parts of a lane unit that tie its data to what surrounds it: the grid it is filed
 * in, its avatar and health bar, its states and its dead-call trap. Moves and changes of side pass
 * through `container_`, which reaches the lane, so that the grid follows the unit. Most looks are
 * optional and are skipped while the avatar or bar is missing, but several getters need `config_`
 * to be set, and some methods need a road.
 */
#include "game/monsters/Monster.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/battle/RoadNode.h"
#include "game/combat/BulletController.h"
#include "game/config/MonsterConfig.h"
#include "game/config/Tile.h"
#include "game/core/AvatarSkeleton.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Utility.h"
#include "game/hud/HaemalStrand.h"
#include "game/monsters/MonsterFSM.h"

namespace lanehold {
namespace {

constexpr Vec2 kFloatNumOffset{0, 50};
constexpr float kHealthBarClearance = 50;

}  // namespace

Monster::Monster() {
    // The container and each skill keep pointers into this object, so a unit must stay at one
    // address and cannot be copied or moved by value.
    container_.setMonster(this);
    for (Skill& skill : skills_) skill.container = &container_;
}

const MonsterUpgradeConfig* Monster::getUpgradeConfig() const {
    // This message reads `config_`, which must be set even when the upgrade row is not.
    if (!upgradeConfig_) std::printf("\ncreate monster need upgradeID:name = %s\n", config_->name.c_str());
    softAssert(upgradeConfig_, "create monster need upgradeConfig!!!");
    return upgradeConfig_;
}

const LevelConfig::EnemyConfig* Monster::getLevelNpcConfig() const {
    static const LevelConfig::EnemyConfig kDefaultRow;
    return waveRow_ ? waveRow_ : &kDefaultRow;
}

int Monster::getCarrer() const {
    return config_->career;
}

float Monster::getResistance(int key) const {
    const auto found = config_->resistance.find(key);
    // A key without an entry gives the neutral factor 1.
    return found == config_->resistance.end() ? 1.0f : found->second;
}

bool Monster::isIgnoreTrapType(int trapType) const {
    return config_ && isInArray(config_->ignoreTrapType, trapType);
}

void Monster::setTeamID(TeamType team) {
    // This does not move the unit between the grids of the two teams, so it belongs before the
    // unit is filed; `betrayTeam` is the one for a unit already on the lane.
    team_ = team;
    container_.setTeamID(team);
}

void Monster::betrayTeam(bool betrayed) {
    RoadNode* road = container_.getRoad();
    const bool filed = road && cellIndex_ != kNone;
    // `getTeamID` depends on `betrayed_`, so the unit must leave the old grid before the flag
    // changes and join the new one after it. A unit made for `TT_Enemy` that is betrayed leaves
    // the enemy grid here and enters the player grid below.
    if (filed) road->getMonsterGrid(getTeamID())->removeMonster(this);
    betrayed_ = betrayed;
    face(getTeamDirection(getTeamID()));
    if (filed) road->getMonsterGrid(getTeamID())->addMonster(this);
}

void Monster::setPosition(Vec2 position) {
    // The old x must be read before the node moves, since the grid needs it for the update.
    const float oldX = getPositionX();
    Node::setPosition(position);
    container_.updatePosition(this, oldX);
}

void Monster::placeOnRow(float x) {
    // With a band starting at y = 100, 200 high, a row of 0.25 gives y = 100 + 50 = 150.
    setPosition(x, container_.getWalkRange().minY() + getWalkHeightPixel());
}

void Monster::adoptRowFromPosition() {
    const Rect band = container_.getWalkRange();
    // The inverse of `placeOnRow`: y = 150 in that band gives 0.25 again. The band's height must
    // not be zero.
    walkHeight_ = (getPositionY() - band.minY()) / band.height;
}

bool Monster::isOffLane() const {
    const Rect band = container_.getWalkRange();
    // A unit exactly on either end still counts as on the lane.
    return getPositionX() < band.minX() || getPositionX() > band.maxX();
}

void Monster::face(int direction) {
    direction_ = direction;
    // `setAvatar` does not apply the stored direction, so a unit faced before it has an avatar
    // must be faced again.
    if (avatar_) avatar_->setDirection(direction);
}

float Monster::getWalkHeightPixel() const {
    return walkHeight_ * container_.getWalkRange().height;
}

Vec2 Monster::getFloatNumPos() const {
    return getPosition() + kFloatNumOffset;
}

Vec2 Monster::getDropOutPos() const {
    return container_.getRoad()->convertToWorldSpace(getPosition());
}

void Monster::setAvatar(AvatarSkeleton* avatar) {
    avatar_ = avatar;
    avatar->setPosition(0, 0);
    addChild(avatar);
}

void Monster::setShadow(Sprite* shadow, float offset) {
    shadow_ = shadow;
    shadowOffset_ = offset;
}

bool Monster::initHaemalStrand(ResourceManager& resources, int level) {
    healthBar_ = HaemalStrand::create();
    if (!healthBar_) return false;
    healthBar_->createProgress(resources, team_ == TT_Player, config_->career);
    healthBar_->setLv(level);
    addChild(healthBar_);
    healthBar_->setPositionY(config_->height * kTile + kHealthBarClearance);
    // Storing the same health again passes the percentage to the new bar, which earlier calls
    // could not reach.
    setHealth(health_);
    return true;
}

void Monster::reverseTopInfo(bool reversed) {
    if (healthBar_) healthBar_->setScaleX(reversed ? -1.0f : 1.0f);
}

SkeletonWrapper* Monster::getBody() const {
    return avatar_ ? avatar_->getSkeleton() : nullptr;
}

bool Monster::getBonePoint(const std::string& bone, Vec2& point, Vec2& direction) const {
    SkeletonWrapper* body = getBody();
    if (!body || !body->getBonePoint(bone, point, direction)) return false;
    // The avatar's scale carries the mirroring. A bone at x = 20 with a body scale of 0.5 and an
    // avatar scale of -1 ends at -10, before the body's offset is added.
    point.x *= body->getScaleX() * avatar_->getScaleX();
    point.y *= body->getScaleY() * avatar_->getScaleY();
    point += body->getPosition();
    return true;
}

void Monster::getBeHitPos(const std::string& bone, Vec2& point, Vec2& direction) const {
    SkeletonWrapper* body = getBody();
    if (!body || !body->getBonePoint(bone, point, direction)) return;
    // Leaving out the avatar's scale keeps the point unmirrored: the same bone gives 10.
    point.x *= body->getScaleX();
    point.y *= body->getScaleY();
}

void Monster::showEffect(const SkillVisualEffectConfig& effect) {
    SkeletonWrapper* body = getBody();
    // A skill row that leaves an effect out names no file, and there is nothing to look for.
    if (!body || effect.json.empty()) return;
    SkeletonData* data = ResourceManager::shared()->getSkeletonData(effect.json, true);
    if (auto* view = SkeletonWrapper::createWithFile(data)) body->addAutoRemoveAttachment(view, effect.startAnimation);
}

void Monster::setHealth(int health) {
    health_ = std::max(health, 0);
    if (healthBar_ && maxHealth_ > 0) {
        // The product is taken in 64 bits, since 30,000,000 * 100 would overflow an int. The
        // division rounds down, so 1 of 250 shows as 0 while the unit still lives. `setMaxHealth`
        // does not touch the bar; only this call does.
        healthBar_->setHaemalValue(static_cast<int>(std::int64_t{health_} * 100 / maxHealth_));
    }
}

float Monster::getHealthPercent() const {
    // A unit without a maximum counts as unhurt, which also avoids dividing by zero.
    return maxHealth_ > 0 ? static_cast<float>(health_) / static_cast<float>(maxHealth_) : 1.0f;
}

MonsterState Monster::getState() const {
    return currentState_ ? currentState_->getState() : MonsterState::Idle;
}

MonsterFSM::StateBase* Monster::getStateBase(MonsterState state) const {
    const int index = static_cast<int>(state);
    return index >= 0 && index < kMonsterStateCount ? states_[index].get() : nullptr;
}

bool Monster::isDeadOrEscaping() const {
    // Health can reach 0 before the machine has entered `Dead`, so both are asked.
    return isDead() || getState() == MonsterState::Dead || getState() == MonsterState::Escape;
}

void Monster::launchBullet(MonsterBullet* bullet) {
    if (!bullet) return;
    bullet->setMonsterID(id_);
    BulletController::launch(bullet, getWalkHeightPixel(), container_.getRoad());
}

void Monster::setCurrentBarrackID(int trapID) {
    currentBarrackID_ = trapID;
    // Leaving a barrack does not clear this flag; it records that the unit was ever in one.
    if (trapID != kNone) hadEnterBarrack_ = true;
}

void Monster::releaseAutoDeadCallSpace() {
    if (!holdsAutoDeadCallSpace_) return;
    // Clearing the flag before the call makes a second release do nothing, so one place is never
    // given back twice. `deadCallTrapID_` must still name the trap that counted it.
    holdsAutoDeadCallSpace_ = false;
    container_.getRoad()->releaseAutoDeadCallSpace(deadCallTrapID_);
}

void Monster::autoDeadCall() {
    logLine("Monster::autoDeadCall");
    container_.getRoad()->addAutoDeadCallMonsterPos(deadCallTrapID_, getPosition());
}

}  // namespace lanehold
