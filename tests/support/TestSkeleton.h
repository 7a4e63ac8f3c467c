#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "support/Jbin.h"

namespace lanehold {

/// Writes small skeleton files. Each starts with a bone "root" at the origin and needs no pictures:
///
///     TestSkeleton().bone("bullet", {20, 40}).clip("walk", 1).clip("attack", 0.5).write("archer");
///     ResourceManager::shared()->loadSkeletonData("archer.json", "archer.atlas");
class TestSkeleton {
public:
    TestSkeleton();

    TestSkeleton& bone(const std::string& name, Vec2 position, float rotation = 0, const std::string& parent = "root");
    TestSkeleton& slot(const std::string& name, const std::string& bone = "root", const Jbin& attachment = nullptr);
    /// A slot with a bounding box of the same name.
    TestSkeleton& hitBox(const std::string& name, Rect box, const std::string& bone = "root");
    /// A slot that shows an atlas region, stretched over `box` of its bone. Slot and attachment are both `name`.
    TestSkeleton& picture(const std::string& name, const std::string& region, Rect box,
                          const std::string& bone = "root");
    /// A skin without attachments.
    TestSkeleton& skin(const std::string& name);

    /// An animation that takes its time and moves nothing.
    TestSkeleton& clip(const std::string& name, float seconds);
    /// Has the animation carry a bone evenly from its setup position to `offset` from there.
    TestSkeleton& move(const std::string& clip, const std::string& bone, Vec2 offset, float seconds);
    /// Give an animation's events in order of time.
    TestSkeleton& event(const std::string& clip, float time, const std::string& name);

    /// For whatever the operations above cannot say.
    Jbin& document() { return document_; }

    /// Writes "<name>.json" and "<name>.atlas" into the resource folder.
    void write(const std::string& name, const std::string& atlas = "# no pictures\n") const;

private:
    Jbin document_;
};

}  // namespace lanehold
