/*
 * Shows the opening picture and then passes control to the title. `init` builds one action
 * sequence whose last step makes the switch, so nothing else has to keep time. `firstEntry_` stays
 * true until that step has run, which is how `onEnter` tells the first showing from a return to
 * the splash.
 */
#include "game/shell/StartGameLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/shell/WelcomeScene.h"

namespace lanehold {
namespace {

constexpr float kShowSeconds = 2.0f;
constexpr float kFadeSeconds = 1.5f;
constexpr const char* kSplashPicture = "QNPic/Tarrin.jpg";

}  // namespace

Scene* StartGameLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

StartGameLayer::~StartGameLayer() {
    logLine("dump in StartGameLayer::~StartGameLayer");
}

bool StartGameLayer::init() {
    if (!Layer::init()) return false;

    Action* handOver = act::call([this] { onSplashActionComplate(); });
    Node* splash = Sprite::createWithFile(kSplashPicture);
    if (splash) {
        // The title follows 2 + 1.5 = 3.5 seconds after the sequence starts.
        splash->runAction(act::sequence({act::delay(kShowSeconds), act::fadeOut(kFadeSeconds), handOver}));
    } else {
        // Without the picture a black layer takes its place with a fade of no length. The switch
        // still happens inside an action, not in `init`, where this layer does not yet belong to a
        // scene.
        splash = ColorLayer::create(withOpacity(kBlack, kOpaque));
        splash->runAction(act::sequence({act::fadeOut(0), handOver}));
    }
    splash->setPosition(Rect::at({}, winSize()).center());
    addChild(splash);
    return true;
}

void StartGameLayer::onEnter() {
    logLine("StartGameLayer::onEnter()");
    Layer::onEnter();
    if (!firstEntry_) endGame();
}

void StartGameLayer::endGame() {
    logLine("StartGameLayer::endGame");
    Director::shared().end();
}

// Quits directly, not through the virtual `endGame`, so an override of that does not affect it.
void StartGameLayer::menuCloseCallback(Node* /*sender*/) {
    Director::shared().end();
}

void StartGameLayer::onSplashActionComplate() {
    WelcomeScene::create()->runThisScene();
    firstEntry_ = false;
    // The splash shows once, and its big picture would otherwise stay cached through the load after the title.
    TextureCache::shared().remove(kSplashPicture);
}

}  // namespace lanehold
