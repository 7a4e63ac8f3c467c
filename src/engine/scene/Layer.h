#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace lanehold {

/// The priority of every screen and widget, so that among them only the order of registration counts.
inline constexpr int kScreenTouchPriority = -128;

/// A node that can take touches and keys. It starts with the window's size, anchored at its bottom-left.
/// It is asked for touches even when hidden.
class Layer : public Node {
public:
    static Layer* create() { return makeAutoreleased<Layer>(); }
    Layer();
    ~Layer() override;

    /// While enabled and in the running scene, the layer has a handler.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// For the next registration. The default is `kScreenTouchPriority`, swallowing.
    void setTouchPriority(int priority, bool swallows = true);
    /// Registers anew, which puts the layer before all others of its priority. It loses the touches it has claimed.
    void moveTouchHandlerToFront();

    /// True claims the touch.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    void setKeypadEnabled(bool enabled);
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

    void onEnter() override;
    void onExit() override;

private:
    void listen();
    void stopListening();

    int touchPriority_ = kScreenTouchPriority;
    bool swallowsTouches_ = true;
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

/// A layer filled with its colour and opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color = {0, 0, 0, 0}) { return makeAutoreleased<ColorLayer>(color); }
    static ColorLayer* create(Color4 color, Size size);
    explicit ColorLayer(Color4 color = {0, 0, 0, 0});

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace lanehold
