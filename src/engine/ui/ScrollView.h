#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace lanehold {

enum class ScrollDirection { Horizontal, Vertical };

/// A window, placed by its bottom-left, onto a larger container that is dragged along one axis, glides on when let go
/// and springs back at its ends. The node's content size is the window's; `getScrolledSize` is the container's.
///
/// The offset is the container's position. The left end shows at x = 0; the top at y = view height - scrolled height,
/// and the bottom at y = 0. Touches are refused while the view or an ancestor is hidden.
class ScrollView : public Layer {
public:
    static ScrollView* create(Size viewSize, ScrollDirection direction) {
        return makeAutoreleased<ScrollView>(viewSize, direction);
    }
    ScrollView(Size viewSize, ScrollDirection direction);

    Node* getContainer() const { return container_; }
    ScrollDirection getDirection() const { return direction_; }
    Size getViewSize() const { return getContentSize(); }
    Size getScrolledSize() const { return container_->getContentSize(); }
    void setScrolledSize(Size size) { container_->setContentSize(size); }

    Vec2 getContentOffset() const { return container_->getPosition(); }
    /// At once and unclamped.
    void setContentOffset(Vec2 offset);
    /// Takes the place of any other motion; 0 seconds is at once.
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    /// Ends a glide, a spring or an animated move where it is.
    void stopScrolling();
    /// The offset that shows the left end, or the top.
    Vec2 startOffset() const;
    /// The nearest offset at which the view could rest.
    Vec2 clampOffset(Vec2 offset) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    /// Follows every setting of the offset, before that returns.
    virtual void onScrolled() {}
    /// Whether the present touch has moved too far to be a tap.
    bool isDragging() const { return dragging_; }

private:
    Vec2 alongAxis(Vec2 vector) const;
    void measureVelocity(float dt);
    void letGo();
    void glide(float dt);

    ObjRef<Node> container_;
    ScrollDirection direction_;
    std::optional<int> touchId_;
    bool dragging_ = false;
    Vec2 draggedThisFrame_;
    Vec2 velocity_;
};

}  // namespace lanehold
