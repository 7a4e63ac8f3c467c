#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace lanehold {

class BitmapLabel;

/// A floating number: it pops up, drifts up and sideways, fades, and then waits for its owner to remove it.
class HurtNumNode : public Node {
public:
    static HurtNumNode* create() { return makeAutoreleased<HurtNumNode>(); }
    bool init() override;

    void setLabelString(const std::string& text, Color3 color);
    void runShowAction(bool driftRight);
    /// Null when the font could not be read.
    BitmapLabel* getLabel() const { return label_; }
    bool getWaitToDeleted() const { return waitToDeleted_; }
    void setWaitToDeleted(bool waiting) { waitToDeleted_ = waiting; }

    /// The stages of the show: grow while rising, rise on while fading, ask to be removed.
    void showActionS2();
    void showActionS3();
    void labelFadeOut();
    void hurtNumStop() { setWaitToDeleted(true); }
    /// Ends the show with the fade alone when `sender` is this node.
    void showActionStop(Node* sender);

private:
    Vec2 drifted(Vec2 rise) const;

    BitmapLabel* label_ = nullptr;
    bool waitToDeleted_ = false;
    bool driftRight_ = false;
};

}  // namespace lanehold
