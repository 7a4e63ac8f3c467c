/*
 * Keeps a layer's touch handler and key listener registered while it is in the running scene: the
 * setters record what is wanted, entering registers it, and leaving or destruction takes it away.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace lanehold {

Layer::Layer() {
    Node::setContentSize(winSize());
}

// Destroyed while still running, the layer has had no `onExit` to remove it from the dispatchers.
Layer::~Layer() {
    if (isRunning()) stopListening();
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) Director::shared().touchDispatcher().removeHandler(*this);
    if (isRunning()) listen();
}

void Layer::setTouchPriority(int priority, bool swallows) {
    touchPriority_ = priority;
    swallowsTouches_ = swallows;
}

// Touch ends up enabled even if it was off before the call.
void Layer::moveTouchHandlerToFront() {
    setTouchEnabled(false);
    setTouchEnabled(true);
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled_ = enabled;
    if (!enabled) Director::shared().keyDispatcher().removeListener(*this);
    if (isRunning()) listen();
}

void Layer::onEnter() {
    // Comes before the children enter, so a child layer of equal priority registers later and
    // stands ahead of this one for touches.
    listen();
    Node::onEnter();
}

void Layer::onExit() {
    stopListening();
    Node::onExit();
}

void Layer::listen() {
    if (touchEnabled_) Director::shared().touchDispatcher().addHandler(*this, touchPriority_, swallowsTouches_);
    if (keypadEnabled_) Director::shared().keyDispatcher().addListener(*this);
}

void Layer::stopListening() {
    Director::shared().touchDispatcher().removeHandler(*this);
    Director::shared().keyDispatcher().removeListener(*this);
}

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect(Rect::at({}, getContentSize()), state.transform, state.color);
}

}  // namespace lanehold
