/*
 * Writes battle figures into nodes that the layout provides. Binding fills the node pointers by
 * name, and the setters then turn plain numbers into label text, visibility or an icon. Until a
 * node is bound its pointer is null, so a figure set before the layout is read is not shown later
 * by itself. The pause button goes the other way, from the menu handler to the level scene.
 */
#include "game/hud/dormant/GameBattleDataLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/core/ResourceManager.h"
#include "game/hud/dormant/ClockText.h"
#include "game/shell/BoundNodes.h"

namespace lanehold {
namespace {

enum GoalType : int { kNoGoal = 0, kKillGoal = 1, kResourceGoal = 2, kItemGoal = 3 };

// Null for kinds without a picture, which tells the caller to leave the icon alone.
const char* goalPicture(int type) {
    switch (type) {
        case kKillGoal: return "texture/InGame.pkg/goal_kill.png";
        case kResourceGoal: return "texture/InGame.pkg/goal_G.png";
        case kItemGoal: return "texture/InGame.pkg/goal_item.png";
        default: return nullptr;
    }
}

}  // namespace

bool GameBattleDataLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool GameBattleDataLayer::bindMember(const MemberBinding& member) {
    // The chain stops at the first name that matches; a name that none of them takes yields false.
    return member.to("pauseItem", pauseItem_) || member.to("clockNode", clockNode_) ||
           member.to("clockLabel", clockLabel_) || member.to("goalBkg", goalBkg_) || member.to("goalIcon", goalIcon_) ||
           member.to("goalProLabel", goalProLabel_) || member.to("goalLabel", goalLabel_) ||
           member.to("healthLabel", healthLabel_) || member.to("waveProLabel", waveProLabel_) ||
           member.to("waveLabel", waveLabel_);
}

LayoutHandler GameBattleDataLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onPauseItemUp", &GameBattleDataLayer::onPauseItemUp}});
}

void GameBattleDataLayer::onPauseItemUp() {
    logLine("GameBattleDataLayer::onPauseItemUp");
    // Outside a level there is no shared scene, and the tap is then only logged.
    if (LevelScene* scene = LevelScene::shared()) scene->setPauseLayerShow(true);
}

void GameBattleDataLayer::setRemainTimeShow(bool show) {
    showIfBound(clockNode_, show);
}

void GameBattleDataLayer::setRemainTime(int seconds) {
    showText(clockLabel_, clockText(seconds));
}

void GameBattleDataLayer::setBattleWaveNum(int wave) {
    showText(waveProLabel_, formatText("%d", wave));
}

void GameBattleDataLayer::setAllWavesNum(int waves) {
    allWaves_ = waves;
    // The slash belongs to the total, so wave 3 of 12 is two labels, "3" and "/12", and either can
    // change alone.
    showText(waveLabel_, formatText("/%d", waves));
}

void GameBattleDataLayer::setRemainHp(int health) {
    showText(healthLabel_, formatText("%d", health));
}

// Type 2 with target 300 shows the background, writes "/300" and picks the resource icon. Type 0
// returns early, so the hidden label and icon keep their last contents. A type outside 0 to 3
// still writes the target but keeps the icon that was there.
void GameBattleDataLayer::setBattleGoalData(int type, int target) {
    showIfBound(goalBkg_, type != kNoGoal);
    if (type == kNoGoal) return;
    showText(goalLabel_, formatText("/%d", target));
    if (const char* picture = goalPicture(type); picture && goalIcon_)
        ResourceManager::shared()->updateSpriteTextureByImagePath(goalIcon_, picture);
}

void GameBattleDataLayer::setBattleProNum(int progress) {
    showText(goalProLabel_, formatText("%d", progress));
}

void GameBattleDataLayer::setPauseItemVisible(bool show) {
    showIfBound(pauseItem_, show);
}

}  // namespace lanehold
