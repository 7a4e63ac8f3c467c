#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/ObjRef.h"
#include "engine/scene/Node.h"
#include "game/config/TrapAnimation.h"

namespace lanehold {

class Action;
class AnimCallbackBase;
class SkeletonWrapper;
class Sprite;

/// The point stretched by the node's x and y scale.
inline Vec2 scaledBy(const Node& node, Vec2 point) {
    return {point.x * node.getScaleX(), point.y * node.getScaleY()};
}

/// One skeleton of a trap, with the name, track and loop flag of each of the trap's animations.
/// Without a skeleton it shows nothing and has no bones.
class TrapPartSkeleton : public Node {
public:
    static TrapPartSkeleton* create() { return makeAutoreleased<TrapPartSkeleton>(); }
    TrapPartSkeleton();

    SkeletonWrapper* getSkeleton() const { return skeleton_; }
    void setSkeleton(SkeletonWrapper* skeleton);

    /// `cell` is "name" or "name@track".
    void addAnimation(TrapAnimation index, const std::string& cell);
    /// An animation without a name leaves the running one alone.
    void playAnimition(TrapAnimation index, AnimCallbackBase* callback);
    void setAnimitionSpeed(float speed);

    /// The bone's point in this part's space.
    bool getBonePoint(const std::string& name, Vec2& point, Vec2& direction) const;
    /// The bone "bullet" in the skeleton's own space.
    bool getFirePoint(Vec2& point, Vec2& direction) const;

private:
    /// A clip of the building's skeleton, with its track and whether it loops.
    struct Animation {
        std::string name;
        int track = 1;
        bool loop = false;
    };

    Animation& animation(TrapAnimation index) { return animations_[indexOf(index)]; }

    SkeletonWrapper* skeleton_ = nullptr;
    std::array<Animation, kTrapAnimationCount> animations_;
};

/// A part drawn from sprite frames instead of a skeleton.
class TrapPartFrames : public Node {
public:
    static TrapPartFrames* create() { return makeAutoreleased<TrapPartFrames>(); }

    void setSprite(Sprite* sprite);
    void addAnimation(TrapAnimation index, Action* action);
    /// Runs the first action that was added for the index.
    void playAnimition(TrapAnimation index);

private:
    Sprite* sprite_ = nullptr;
    std::map<TrapAnimation, std::vector<ObjRef<Action>>> animations_;
};

/// The base for an effect that belongs to a trap rather than to a unit.
class TrapEffect : public Ref {
public:
    static TrapEffect* create() { return makeAutoreleased<TrapEffect>(); }
    virtual bool init() { return true; }
};

}  // namespace lanehold
