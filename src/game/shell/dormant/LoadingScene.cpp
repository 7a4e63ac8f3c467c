/*
 * Shows a progress bar and starts the loading of resources from within init. Steps arrive through
 * loadingCallBack, which counts them and finds the bar again by its tag.
 */
#include "game/shell/dormant/LoadingScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "game/core/ResourceManager.h"

namespace lanehold {
namespace {

constexpr const char* kBarPicture = "f2.png";
constexpr Vec2 kBarPosition{220, 268};

}  // namespace

LoadingScene* LoadingScene::create(ResourceManager* manager, Node* levelLayer) {
    LoadingScene* layer = makeAutoreleased<LoadingScene>(manager);
    if (layer) layer->levelLayer_ = levelLayer;
    return layer;
}

bool LoadingScene::init(ResourceManager* manager) {
    if (!Layer::init()) return false;
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithFile(kBarPicture));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setPosition(kBarPosition);
    // A midpoint at the left and a change rate of 1 across and 0 upwards make the bar grow from
    // left to right at full height.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    addChild(bar, 1, kBarTag);
    // The bar is already in place here, so a step reported during loading has something to move.
    if (manager) loadAllResource(manager, this);
    return true;
}

void LoadingScene::loadingCallBack(Node* /*sender*/) {
    logLine("LoadingScene::loadingCallBack");
    ++count_;
    // The count serves directly as a percentage because total_ is 100: after 37 steps the bar
    // stands at 37.
    if (auto* bar = dynamic_cast<ProgressTimer*>(getChildByTag(kBarTag)))
        bar->setPercentage(static_cast<float>(count_));
    // Kept last, since leaving the parent may release the layer.
    if (levelLayer_ && count_ == total_) removeFromParent();
}

}  // namespace lanehold
