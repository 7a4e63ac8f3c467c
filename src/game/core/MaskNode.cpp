/*
 * Draws a subtree and then a mask picture into a render texture, and shows that texture in the
 * mask's place. Initialisation creates the texture and a detached content node; until it succeeds,
 * the other methods do nothing. Each update first steps the content and then redraws the texture,
 * so the picture shows the state just reached.
 */
#include "game/core/MaskNode.h"

#include <cmath>
#include <cstddef>

#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/SkeletonNode.h"

namespace lanehold {
namespace {

/// By index and holding each node, because a step may add and remove nodes.
void stepSubtree(ObjRef<Node> node, float dt) {
    node->update(dt);
    // The size is read again on each pass, so children appended during a step are stepped in the
    // same frame.
    for (std::size_t i = 0; i < node->getChildren().size(); ++i) stepSubtree(node->getChildren()[i], dt);
}

}  // namespace

void MaskNode::initRenderTarget(Sprite* maskSprite, Vec2 contentOffset) {
    const Size size = maskSprite->getContentSize();
    // The scaled size is cut to whole pixels: 33 wide at scale 0.5 gives 16, not 16.5.
    renderTarget_ = RenderTexture::create(
        {std::trunc(size.width * maskSprite->getScaleX()), std::trunc(size.height * maskSprite->getScaleY())});
    if (!renderTarget_) return;
    // The mask's position and anchor must be copied before they are zeroed below, where the mask
    // moves from its parent's space into that of the texture.
    renderTarget_->setPosition(maskSprite->getPosition());
    renderTarget_->setAnchorPoint(maskSprite->getAnchorPoint());
    addChild(renderTarget_);

    maskSprite_ = maskSprite;
    maskSprite->setBlendMode(BlendMode::Mask);
    maskSprite->setAnchorPoint({0, 0});
    maskSprite->setPosition(0, 0);

    content_ = Node::create();
    content_->setPosition(contentOffset);
    scheduleUpdate();
}

void MaskNode::addNode(Node* node) {
    if (content_) content_->addChild(node);
}

void MaskNode::update(float dt) {
    // A completion callback in the content may remove this node.
    const ObjRef<Node> keepAlive(this);
    if (content_) stepSubtree(content_, dt);
    updateRenderTarget(dt);
}

void MaskNode::updateRenderTarget(float /*dt*/) {
    if (!renderTarget_) return;
    Renderer& renderer = renderTarget_->begin();
    // Blending reaches only as far as the mask's quad, which leaves out the margins trimmed off its picture.
    renderer.pushClip(maskSprite_->nodeToParent().apply(maskSprite_->getShape().drawnRect()));
    // The content goes first, because the mask's blending acts on what is already drawn.
    content_->visit(renderer);
    maskSprite_->visit(renderer);
    renderer.popClip();
    renderTarget_->end();
}

Sprite* createSpriteFromSkeleton(SkeletonNode* skeletonNode, std::string_view slotName,
                                 std::string_view attachmentName) {
    const Skeleton& skeleton = skeletonNode->skeleton();
    // A missing attachment and one of another kind both end up null here.
    const auto* picture = std::get_if<RegionAttachment>(skeleton.findAttachment(slotName, attachmentName));
    if (!picture) return nullptr;

    // The root is taken to be the first bone, so the skeleton must have at least one.
    const Placement& root = skeleton.bones().front().local;
    const Placement& placement = picture->placement();
    Sprite* sprite = Sprite::createWithFrame(picture->region());
    sprite->setScaleX(skeletonNode->getScaleX() * root.scale.x * placement.scale.x);
    sprite->setScaleY(skeletonNode->getScaleY() * root.scale.y * placement.scale.y);
    // Follows the root's rotation, then its position, then the node's. With the root at (5, 5) and
    // turned by 180 degrees, an attachment at (10, 0) lands at (-5, 5) from the node.
    sprite->setPosition(placement.position.rotated(toRadians(root.rotation)) + root.position +
                        skeletonNode->getPosition());
    return sprite;
}

}  // namespace lanehold
