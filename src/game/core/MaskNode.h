#pragma once

#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"
#include "engine/scene/Node.h"

namespace lanehold {

class RenderTexture;
class SkeletonNode;
class Sprite;

/// Shows its content only where a mask picture is opaque, by drawing both into a render texture every frame.
/// The content is outside the scene graph: this node steps and draws it by hand.
class MaskNode : public Node {
public:
    static MaskNode* create() { return makeAutoreleased<MaskNode>(); }

    void update(float dt) override;

    /// The picture takes the place and size of `maskSprite`; `contentOffset` is the content's origin inside it.
    void initRenderTarget(Sprite* maskSprite, Vec2 contentOffset);
    /// Does nothing before `initRenderTarget`.
    void addNode(Node* node);
    void updateRenderTarget(float dt);

private:
    RenderTexture* renderTarget_ = nullptr;
    ObjRef<Sprite> maskSprite_;
    ObjRef<Node> content_;
};

/// A sprite of a region attachment, placed and scaled as on the root bone. Null when there is no such region.
Sprite* createSpriteFromSkeleton(SkeletonNode* skeletonNode, std::string_view slotName,
                                 std::string_view attachmentName);

}  // namespace lanehold
