#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/render/Renderer.h"

namespace lanehold {

namespace {

std::size_t livingNodes = 0;
/// What a visit reads of a node spans its first lines.
constexpr std::size_t kVisitedLines = 2;
/// A visit asks for a node's memory this many children ahead, one stage a step: the node, the list of its children,
/// then the same two for each of its first children, and so on, down to the fourth level.
constexpr int kPrefetchStages = 7;
constexpr std::size_t kChildrenAhead = 4;

}  // namespace

Node::Node() {
    ++livingNodes;
}

Node::~Node() {
    --livingNodes;
    for (Task* task : tasks_) task->stop();
    for (Node* child : children_) child->parent_ = nullptr;
}

std::size_t Node::livingCount() {
    return livingNodes;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
}

Transform Node::nodeToParent() const {
    const Vec2 turn = rotation_ == 0 ? Vec2{1, 0} : Vec2::fromAngle(-toRadians(rotation_));
    Transform transform{turn.x * scaleX_, turn.y * scaleX_, -turn.y * scaleY_, turn.x * scaleY_};
    const Vec2 origin = position_ - transform.apply(getAnchorPointInPoints());
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::nodeToWorld() const {
    return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent();
}

void Node::setVisible(bool visible) {
    if (visible_ && !visible) ++hidings_;
    visible_ = visible;
}

unsigned Node::countHidings() const {
    return hidings_ + (parent_ ? parent_->countHidings() : 0);
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::addChild(Node* child) {
    if (!softAssert(child && !child->parent_, "a child must exist and have no parent")) return;
    children_.emplace_back(child);
    child->parent_ = this;
    // The newest child draws after every other of its z, so a current order only needs it put in place.
    if (visiting_) {
        drawOrderStale_ = true;
    } else if (!drawOrderStale_) {
        const auto place = std::ranges::upper_bound(drawOrder_, child->zOrder_, {}, &Node::zOrder_);
        drawOrder_.insert(place, child);
    }

    const ObjRef<Node> held = child;
    if (running_) child->onEnter();
    if (transitionFinished_ && child->running_) child->onEnterTransitionDidFinish();
}

void Node::addChild(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    const ObjRef<Node> held = child;
    detachChild(child);
    child->stopWorkOfSubtree();
}

void Node::detachChild(Node* child) {
    if (!child || child->parent_ != this) return;
    const ObjRef<Node> held = child;
    if (child->running_) child->onExit();
    child->parent_ = nullptr;
    std::erase_if(children_, [child](const Node* other) { return other == child; });
    if (visiting_) {
        drawOrderStale_ = true;
    } else if (!drawOrderStale_) {
        std::erase(drawOrder_, child);
    }
}

void Node::removeAllChildren() {
    for (Node* child : Children(children_)) removeChild(child);
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Node* Node::getChildByTag(int tag) const {
    const auto found =
        std::find_if(children_.begin(), children_.end(), [tag](Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    if (parent_ && zOrder != zOrder_) parent_->drawOrderStale_ = true;
    zOrder_ = zOrder;
}

// These walk a copy and look at each child's own state, because a child may add and remove siblings meanwhile.

void Node::onEnter() {
    running_ = true;
    for (Node* child : Children(children_)) {
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    for (Node* child : Children(children_)) {
        if (child->parent_ == this && child->running_ && !child->transitionFinished_)
            child->onEnterTransitionDidFinish();
    }
}

void Node::onExit() {
    running_ = transitionFinished_ = false;
    for (Node* child : Children(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (!visible_) return;
    const DrawState own{parent.transform * nodeToParent(), modulate(parent.color, withOpacity(color_, opacity_))};
    if (children_.empty()) return draw(renderer, own);

    const DrawState below{own.transform, cascade_ ? own.color : parent.color};
    if (clipsChildren_) renderer.pushClip(own.transform.apply(Rect::at({}, contentSize_)));
    const std::vector<Node*>& order = drawOrder();
    // The children, where their own children are listed, those children, and so on down, are each a wait on memory
    // that needs the one before. So each step of the walk moves every child ahead of it one stage further.
    const auto prefetchFor = [&order](std::size_t index) {
        for (int stage = 0; stage < kPrefetchStages; ++stage) {
            const std::size_t ahead = index + static_cast<std::size_t>(kPrefetchStages - stage);
            if (ahead < order.size()) order[ahead]->prefetchStage(stage);
        }
    };
    const auto visitChild = [&](std::size_t index) {
        prefetchFor(index);
        order[index]->visit(renderer, below);
    };
    // What the children change of this node's tree meanwhile shows from the next frame on.
    const bool outerVisit = !std::exchange(visiting_, true);
    std::size_t child = 0;
    for (; child < order.size() && order[child]->zOrder_ < 0; ++child) visitChild(child);
    draw(renderer, own);
    for (; child < order.size(); ++child) visitChild(child);
    if (outerVisit) visiting_ = false;
    if (clipsChildren_) renderer.popClip();
}

void Node::prefetchStage(int stage) const {
    if (stage == 0) return prefetchObject(this, kVisitedLines);
    // A stale order may still list children that are gone.
    if (drawOrderStale_) return;
    if (stage == 1) return prefetchObject(drawOrder_.data());
    const std::size_t count = std::min(drawOrder_.size(), kChildrenAhead);
    for (std::size_t index = 0; index < count; ++index) drawOrder_[index]->prefetchStage(stage - 2);
}

const std::vector<Node*>& Node::drawOrder() {
    if (std::exchange(drawOrderStale_, false)) {
        drawOrder_.assign(children_.begin(), children_.end());
        std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                         [](const Node* left, const Node* right) { return left->zOrder_ < right->zOrder_; });
    }
    return drawOrder_;
}

}  // namespace lanehold
