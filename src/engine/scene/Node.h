#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"

namespace lanehold {

class Action;
class Renderer;
class Task;
enum class TaskKind;

/// What a node is drawn with.
struct DrawState {
    /// Into the points of the current target.
    Transform transform;
    /// Straight alpha.
    Color4 color;
};

/// An element of the scene graph. Its space starts at its content's bottom-left; a parent holds its children.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    using Children = std::vector<ObjRef<Node>>;
    using TimerCallback = std::function<void(float elapsed)>;

    static Node* create() { return makeAutoreleased<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }
    /// Nodes made and not yet destroyed, in or out of a scene.
    static std::size_t livingCount();

    // Placement

    /// Every change of position ends here. A class that overrides it adds `using Node::setPosition;`.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    /// Clockwise degrees.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    /// The share of the content size that sits on the position, and about which the node scales and turns.
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

    virtual void setContentSize(Size size) { contentSize_ = size; }
    Size getContentSize() const { return contentSize_; }
    /// The content's upright bounds in the parent's space.
    Rect boundingBox() const { return nodeToParent().apply(Rect::at({}, contentSize_)); }

    Transform nodeToParent() const;
    Transform nodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return nodeToWorld().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return nodeToWorld().inverted().apply(worldPoint); }
    bool containsWorldPoint(Vec2 point) const { return Rect::at({}, contentSize_).contains(convertToNodeSpace(point)); }

    // Look

    /// A hidden node keeps running.
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    /// Neither the node nor any ancestor is hidden.
    bool isShown() const;
    /// How many times the node and its ancestors have been hidden: a change tells that one was hidden since.
    unsigned countHidings() const;

    void setColor(Color3 color) { color_ = color; }
    Color3 getColor() const { return color_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    /// Lets this node's colour and opacity multiply into everything below it.
    void setCascade(bool cascade) { cascade_ = cascade; }
    bool isCascade() const { return cascade_; }

    // Tree

    /// Keeps the child's z and tag. Null, or a node that has a parent, is refused with a soft assertion.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// Stops the actions, timelines and timers of the child and of all below it; per-frame steps only wait for the next
    /// entry. Destroys the child at once unless something else holds it. Anything but a child is ignored.
    void removeChild(Node* child);
    /// As `removeChild`, but the child's work waits for its next entry.
    void detachChild(Node* child);
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    void removeAllChildren();
    void removeFromParent();

    Node* getParent() const { return parent_; }
    /// In the order added. Walk a copy if the walk adds or removes.
    const Children& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;

    /// Children draw by z, equal z in the order added, negative z behind the parent.
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    /// Held by the node. The root of a layout keeps its timeline manager here.
    void setUserObject(Ref* object) { userObject_ = object; }
    Ref* getUserObject() const { return userObject_; }

    // Life in the running scene. An override calls its base.

    virtual void onEnter();
    /// Follows `onEnter`: at once, or when the scene's transition is over.
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    bool isRunning() const { return running_; }

    // Work over time. All of it waits while the node is outside the running scene, and ends with the node.

    /// `key` names the run for `stopAction`.
    void runAction(Action* action, std::string_view key = {});
    void stopAction(std::string_view key);
    /// Of this node alone; timelines go on.
    void stopAllActions();
    int numberOfRunningActions() const;

    /// The per-frame step.
    virtual void update(float /*dt*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const;

    /// Calls back every `interval` seconds (0: every frame), first after one interval. A key that is already scheduled
    /// only gets the new interval.
    void schedule(std::string_view key, float interval, TimerCallback callback);
    void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
    void unschedule(std::string_view key);
    /// The timers and the per-frame step.
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    /// For the engine's own kinds of work. A task is started once.
    void startTask(Task* task);

    // Drawing

    /// Draws the node and all below it, unless it is hidden. `parent` is the state of the space it is placed in.
    void visit(Renderer& renderer, const DrawState& parent = {});
    /// Whether the children are cut off at the content's bounds.
    bool clipsChildren() const { return clipsChildren_; }

protected:
    /// The node's own picture, in its own space and final colour.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Cuts the node's children off at its content's bounds.
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

private:
    void stopWorkOfSubtree();
    Task* findTask(TaskKind kind, std::string_view key) const;
    void stopTasks(TaskKind kind);
    void startTimer(std::string_view key, float interval, bool repeats, TimerCallback callback);
    const std::vector<Node*>& drawOrder();
    /// Asks for the memory that a visit reads, in stages that each read only what the stage before asked for.
    void prefetchStage(int stage) const;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Color3 color_;
    std::uint8_t opacity_ = kOpaque;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    bool visible_ = true;
    unsigned hidings_ = 0;
    bool cascade_ = false;
    bool clipsChildren_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool drawOrderStale_ = false;
    /// While its children are drawn, the draw order is being walked and must stay as it is.
    bool visiting_ = false;

    Node* parent_ = nullptr;
    Children children_;
    std::vector<Node*> drawOrder_;
    std::vector<ObjRef<Task>> tasks_;
    ObjRef<Ref> userObject_;
};

}  // namespace lanehold
