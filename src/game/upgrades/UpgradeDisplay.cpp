/*
 * Turns the data of an upgrade level into things a screen can draw: a looping skeleton figure and
 * a coloured gem price.
 */
#include "game/upgrades/UpgradeDisplay.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/ui/Label.h"
#include "game/battle/LevelScene.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"

namespace lanehold {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr Color3 kTooDearColor{217, 45, 45};
constexpr Color3 kAffordableColor{255, 255, 255};

}  // namespace

SkeletonWrapper* createUpgradeFigure(const UpgradeLevel::Figure& figure, FigureEntry entry) {
    if (figure.jsonPath.empty()) return nullptr;
    SkeletonWrapper* skeleton =
        SkeletonWrapper::createWithFile(ResourceManager::shared()->getSkeletonData(figure.jsonPath, true));
    if (!skeleton) return nullptr;

    if (!figure.skinName.empty()) skeleton->setSkin(figure.skinName);
    // A slot keeps its old attachment when the skin changes, so the reset has to follow setSkin.
    skeleton->setSlotsToSetupPose();
    skeleton->playAnimation(figure.animName, true, 0);
    // A growing figure starts at scale 0 and reaches its configured scale in 0.2 seconds.
    if (entry == FigureEntry::Growing) {
        skeleton->setScale(0);
        skeleton->runAction(act::scaleTo(kGrowSeconds, figure.scale));
    } else {
        skeleton->setScale(figure.scale);
    }
    return skeleton;
}

void showGemPrice(Label* label, int price) {
    if (!label) return;
    label->setString(std::to_string(price));
    // Having exactly the price counts as enough: 50 gems against a price of 50 shows white.
    label->setColor(LevelScene::shared()->getDiamond() < price ? kTooDearColor : kAffordableColor);
}

}  // namespace lanehold
