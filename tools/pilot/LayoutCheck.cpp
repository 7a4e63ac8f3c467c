#include "pilot/LayoutCheck.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <variant>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/Timeline.h"
#include "engine/layout/TimelineManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/BackgroundLayer.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/DropOutGoods.h"
#include "game/combat/DropOutGoodsLayer.h"
#include "game/combat/Trap.h"
#include "game/core/Utility.h"
#include "game/hud/CurProgress.h"
#include "game/hud/HUD.h"
#include "game/hud/HurtNumNode.h"
#include "game/hud/InGameTowerIcon.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/NewGuide.h"
#include "game/hud/TransmitBelt.h"
#include "game/hud/UIHero.h"
#include "game/hud/skillGuide.h"
#include "game/lobby/BigMapBar.h"
#include "game/lobby/LobbyLayer.h"
#include "game/upgrades/GamblingMachine.h"
#include "pilot/ScreenTour.h"
#include "platform/Process.h"

namespace lanehold {
namespace {

using Bounds = LayoutCheck::Bounds;
using Limit = Bounds::Limit;

enum Side : int { kLeft, kRight, kBottom, kTop };
constexpr const char* kSideNames[] = {"left", "right", "bottom", "top"};
/// Less than this is no opacity at all.
constexpr float kInvisible = 1.0f / 255;
/// The bars along the window's edges are laid a few points past it, so that no sliver of the scene shows between a
/// bar and the edge: a picture that runs past the window by no more than this rests on the edge, unless it is part of
/// a panel or a button, which must show whole.
constexpr float kBleed = 8;
/// A pixel this faint or fainter shows nothing that a cut would take away: the soft fringe of a glow or a shadow.
constexpr std::uint8_t kFaintAlpha = 24;
/// A text in a report is cut to this many characters.
constexpr std::size_t kShortText = 24;
/// Less opaque than this, a picture or a text leaves what lies under it in view.
constexpr float kCovering = 0.5f;
/// A flat fill must be more opaque to hide: under a window's dimming shade the screen below stays in view.
constexpr float kHiding = 0.95f;

/// The window shapes that the game holds to: 4:3, 3:2, 16:9, and a wide screen past 2:1 that shows 2:1 with bars.
constexpr const char* kShapes[] = {"1024x768", "960x640", "1280x720", "2560x1080"};
/// The exit status of a shape's process whose tour did not get through; lower ones count the problems.
constexpr int kTourFailed = 255;
constexpr int kMostCounted = kTourFailed - 1;

Rect unite(const std::optional<Rect>& first, const Rect& second) {
    return first ? first->united(second) : second;
}

bool isEmpty(const Rect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

/// Where each child of `node` stands in the order of drawing: by z-order, and among equals in the order added.
std::vector<int> drawingRanks(const Node& node) {
    const Node::Children& children = node.getChildren();
    std::vector<std::size_t> order(children.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&children](std::size_t left, std::size_t right) {
        return children[left]->getZOrder() < children[right]->getZOrder();
    });
    std::vector<int> ranks(children.size());
    for (std::size_t rank = 0; rank < order.size(); ++rank) ranks[order[rank]] = static_cast<int>(rank);
    return ranks;
}

}  // namespace

std::optional<Rect> PictureInk::within(const Texture& texture, const Rect& rect) {
    const auto key = std::tuple{texture.id(), rect.x, rect.y, rect.width, rect.height};
    if (const auto known = parts_.find(key); known != parts_.end()) return known->second;
    std::optional<Rect> ink;
    if (const PicturePixels* picture = pixelsOf(texture)) {
        const float density = texture.density();
        const int left = std::max(0, static_cast<int>(std::floor(rect.minX() * density)));
        const int top = std::max(0, static_cast<int>(std::floor(rect.minY() * density)));
        const int right = std::min(picture->width, static_cast<int>(std::ceil(rect.maxX() * density)));
        const int bottom = std::min(picture->height, static_cast<int>(std::ceil(rect.maxY() * density)));
        int inkLeft = right, inkTop = bottom, inkRight = left, inkBottom = top;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (picture->pixels[static_cast<std::size_t>(y * picture->width + x)].a <= kFaintAlpha) continue;
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x + 1);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y + 1);
            }
        }
        ink = inkRight > inkLeft
                  ? Rect{static_cast<float>(inkLeft - left) / density, static_cast<float>(inkTop - top) / density,
                         static_cast<float>(inkRight - inkLeft) / density,
                         static_cast<float>(inkBottom - inkTop) / density}
                  : Rect{};
    }
    parts_.emplace(key, ink);
    return ink;
}

const PicturePixels* PictureInk::pixelsOf(const Texture& texture) {
    const auto known = files_.find(texture.id());
    if (known != files_.end()) return known->second ? &*known->second : nullptr;
    // A picture of a higher density answers for the plain name.
    const std::string& path = texture.path();
    const auto dot = path.rfind('.');
    std::optional<std::string> bytes;
    if (texture.density() > 1 && dot != std::string::npos)
        bytes = files::read(path.substr(0, dot) + formatText("@%gx", texture.density()) + path.substr(dot));
    if (!bytes) bytes = files::read(path);
    std::optional<PicturePixels>& pixels = files_[texture.id()];
    if (bytes) pixels = readPicture(*bytes);
    return pixels ? &*pixels : nullptr;
}

namespace {

/// What a sprite covers of its content: the inked part of its picture, even when the content was sized apart from the
/// picture, as a glyph's is. Nothing for a picture that is clear throughout.
std::optional<Rect> drawnBox(const Sprite& sprite, const Transform& world, PictureInk& ink) {
    const FrameShape& shape = sprite.getShape();
    Rect rect = shape.drawnRect();
    if (!shape.rotated && sprite.getTexture()) {
        if (const std::optional<Rect> part = ink.within(*sprite.getTexture(), shape.rect)) {
            if (isEmpty(*part)) return std::nullopt;
            // The part is measured from the picture's top-left, the content from its bottom-left.
            rect = {rect.x + part->x, rect.maxY() - part->maxY(), part->width, part->height};
        }
    }
    if (sprite.isFlipX()) rect.x = shape.originalSize.width - rect.x - rect.width;
    const Size content = sprite.getContentSize();
    const float across = shape.originalSize.width > 0 ? content.width / shape.originalSize.width : 1;
    const float up = shape.originalSize.height > 0 ? content.height / shape.originalSize.height : 1;
    return world.apply(Rect{rect.x * across, rect.y * up, rect.width * across, rect.height * up});
}

/// The upright box of what the node itself draws; nothing for a node that draws nothing of its own, nothing that a
/// cut could take away, or whose extent the check cannot know (a skeleton's pose).
std::optional<Rect> ownBox(Node& node, const Transform& world, PictureInk& ink) {
    const Rect content = world.apply(Rect::at({}, node.getContentSize()));
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        if (!sprite->getTexture()) return std::nullopt;
        return drawnBox(*sprite, world, ink);
    }
    if (const auto* timer = dynamic_cast<const ProgressTimer*>(&node)) {
        if (timer->getPercentage() <= 0) return std::nullopt;
        return content;
    }
    // A panel shows its whole box. A colour layer has none here: it is a flat fill, and whatever an edge takes of it,
    // what shows is the same shade.
    if (dynamic_cast<const NineSlice*>(&node)) return content;
    return std::nullopt;
}

/// The glyphs' extent, which the line boxes of a bitmap label overstate; the content box of other labels.
std::optional<Rect> textBox(const Label& label, const Transform& world, PictureInk& ink) {
    if (label.getString().empty()) return std::nullopt;
    if (!dynamic_cast<const BitmapLabel*>(&label)) return world.apply(Rect::at({}, label.getContentSize()));
    std::optional<Rect> box;
    for (Node* glyph : label.getChildren()) {
        const auto* sprite = dynamic_cast<const Sprite*>(glyph);
        if (!sprite || !sprite->isVisible() || !sprite->getTexture()) continue;
        const std::optional<Rect> drawn = drawnBox(*sprite, world * sprite->nodeToParent(), ink);
        if (drawn && !isEmpty(*drawn)) box = unite(box, *drawn);
    }
    return box;
}

/// What a skeleton's pictures cover in its present pose, leaving out the puffs and sparks that show only while they
/// fly off it: their slots are clear in the setup pose.
std::optional<Rect> skeletonBox(SkeletonNode& skeleton, const Transform& world) {
    const Skeleton& posed = skeleton.pose();
    std::optional<Rect> box;
    for (std::size_t index = 0; index < posed.slots().size(); ++index) {
        const Slot& slot = posed.slots()[index];
        const SlotData& setup = posed.data().slots[index];
        const auto* picture = std::get_if<RegionAttachment>(slot.attachment);
        if (!picture || setup.additive || setup.color.a == 0 || slot.color.a == 0) continue;
        const Transform toWorld = world * posed.bones()[static_cast<std::size_t>(setup.bone)].toSkeleton;
        for (const Vec2& corner : picture->corners()) box = unite(box, Rect::at(toWorld.apply(corner), {}));
    }
    return box;
}

/// The glow that a tower icon casts about itself, which the strips may cover.
bool isLightAround(const Node& node) {
    const auto* icon = dynamic_cast<const InGameTowerIcon*>(node.getParent());
    return icon && icon->getLookGlow() == &node;
}

/// The battle's own screens: the lane and what stays over it while it runs.
bool isOfBattle(const Node& screen) {
    return dynamic_cast<const RoadLevelLayer*>(&screen) || dynamic_cast<const HUD*>(&screen) ||
           dynamic_cast<const MonsterBar*>(&screen) || dynamic_cast<const TransmitBelt*>(&screen) ||
           dynamic_cast<const CurProgress*>(&screen) || dynamic_cast<const UIHero*>(&screen);
}

/// The states in which the player plays the battle, and what covers its screens stands in the way. The choice before
/// it is a window that holds it, as the pause does.
bool isPlayed(LevelState state) {
    switch (state) {
        case LS_Ready:
        case LS_ReadyGo:
        case LS_InGame:
        case LS_Teach:
        case LS_TeachPan: return true;
        default: return false;
    }
}

std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                               &std::free);
    std::string name = status == 0 && readable ? readable.get() : mangled;
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

/// A step of a node's path: its class and its place among its parent's children, and a button's handler.
std::string stepName(const Node& node, std::size_t index) {
    std::string name = className(node) + ":" + std::to_string(index);
    if (const auto* button = dynamic_cast<const Button*>(&node); button && !button->getHandlerName().empty()) {
        const std::string& handler = button->getHandlerName();
        name += "(" + handler.substr(0, handler.find('#')) + ")";
    }
    return name;
}

std::string quoted(const Label& label) {
    std::string text(1, '"');
    text.append(label.getString(), 0, kShortText);
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (label.getString().size() > kShortText) text.append("...");
    text.push_back('"');
    return text;
}

std::string points(float distance) {
    return formatText("%.0f", std::ceil(distance));
}

/// What scrolls the node's children, and on which sides it could still bring hidden content into view. A world that
/// moves under the window (the map, the lane and its scenery, the belt that cards ride in on) is cut by the window's
/// edges along its way by design; a scroll view's clip is, on a side that it can still scroll towards.
Bounds withScrolling(const Node& node, Bounds bounds) {
    const auto let = [&bounds](Limit limit, std::initializer_list<Side> sides) {
        for (const Side side : sides) {
            if (bounds.limits[side] == Limit::Window) bounds.limits[side] = limit;
        }
    };
    // The lobby drags the map as far as its range lets it; the camera pans the lane and each layer of its scenery,
    // which is a landscape framed by the window; the belt slides its cards in from its right end.
    if (dynamic_cast<const BigMapBar*>(&node)) {
        const auto* lobby = dynamic_cast<const LobbyLayer*>(node.getParent());
        if (!lobby) {
            let(Limit::Scroll, {kLeft, kRight, kBottom, kTop});
            return bounds;
        }
        // Dragging the map right brings in what lies beyond the left edge, and up what lies below the bottom.
        const Vec2 offset = lobby->getScrollOffset();
        const Rect range = lobby->scrollRange();
        if (offset.x < range.maxX()) let(Limit::Scroll, {kLeft});
        if (offset.x > range.minX()) let(Limit::Scroll, {kRight});
        if (offset.y < range.maxY()) let(Limit::Scroll, {kBottom});
        if (offset.y > range.minY()) let(Limit::Scroll, {kTop});
    } else if (dynamic_cast<const RoadNode*>(&node) || dynamic_cast<const BackgroundLayer*>(&node)) {
        let(Limit::Scroll, {kLeft, kRight});
        let(Limit::Landscape, {kBottom, kTop});
    } else if (dynamic_cast<const TransmitBelt*>(&node)) {
        let(Limit::Scroll, {kLeft, kRight});
    }
    return bounds;
}

/// The bounds inside a node that clips its children.
Bounds clippedBy(const Node& node, const Transform& world, const Bounds& outer) {
    const Rect clip = world.apply(Rect::at({}, node.getContentSize()));
    std::array<Limit, 4> own{Limit::Clip, Limit::Clip, Limit::Clip, Limit::Clip};
    if (const auto* scroller = dynamic_cast<const ScrollView*>(&node)) {
        // Content beyond a side comes into view when the container moves away from that side.
        const Vec2 offset = scroller->getContentOffset();
        const auto canMove = [&](Vec2 step) { return scroller->clampOffset(offset + step) != offset; };
        if (canMove({1, 0})) own[kLeft] = Limit::Scroll;
        if (canMove({-1, 0})) own[kRight] = Limit::Scroll;
        if (canMove({0, 1})) own[kBottom] = Limit::Scroll;
        if (canMove({0, -1})) own[kTop] = Limit::Scroll;
    }
    Bounds inner = outer;
    inner.area = outer.area.intersection(clip);
    if (clip.minX() >= outer.area.minX()) inner.limits[kLeft] = own[kLeft];
    if (clip.maxX() <= outer.area.maxX()) inner.limits[kRight] = own[kRight];
    if (clip.minY() >= outer.area.minY()) inner.limits[kBottom] = own[kBottom];
    if (clip.maxY() <= outer.area.maxY()) inner.limits[kTop] = own[kTop];
    return inner;
}

}  // namespace

void LayoutCheck::findTravellers(Node& node) {
    if (const TimelineManager* timelines = TimelineManager::of(&node)) {
        if (const Timeline* running = timelines->find(timelines->runningName())) {
            for (const Track& track : running->tracks) {
                const bool moves = track.channel() == Channel::X || track.channel() == Channel::Y;
                if (moves && track.changes()) travelling_.insert(track.node());
                if (track.channel() == Channel::Opacity && track.changes()) fading_.insert(track.node());
            }
        }
    }
    for (Node* child : node.getChildren()) findTravellers(*child);
}

void LayoutCheck::inspect(const std::string& screen, Node& root) {
    screen_ = screen;
    travelling_.clear();
    fading_.clear();
    shown_.clear();
    findTravellers(root);
    const RoadLevelLayer* battle = RoadLevelLayer::shared();
    battleRuns_ = battle && battle->getLevelState() == LS_InGame;
    battlePlays_ = battle && isPlayed(battle->getLevelState());
    Bounds window{Rect::at({}, winSize()), {}};
    if (!root.isVisible()) return;
    const Transform world = root.nodeToWorld();
    const float alpha = static_cast<float>(root.getOpacity()) / kOpaque;
    const std::vector<int> ranks = drawingRanks(root);
    for (std::size_t index = 0; index < root.getChildren().size(); ++index) {
        Node& child = *root.getChildren()[index];
        window.screen = ranks[index];
        window.ofBattle = isOfBattle(child);
        walk(child, world, window, stepName(child, index), root.isCascade() ? alpha : 1);
    }
    checkCovers();
    for (const std::string& near : findButtonsNearSpin(root)) report(near, "spin", "Spin lies within reach of " + near);
}

void LayoutCheck::walk(Node& node, const Transform& parentWorld, const Bounds& bounds, const std::string& path,
                       float inheritedAlpha) {
    if (!node.isVisible()) return;
    const Transform world = parentWorld * node.nodeToParent();
    const float alpha = inheritedAlpha * static_cast<float>(node.getOpacity()) / kOpaque;
    // What stands here for the covers: a pointer lies over what it points at on purpose, and what a timeline moves or
    // fades is on its way.
    Bounds here = bounds;
    if (dynamic_cast<const NewGuide*>(&node) || dynamic_cast<const skillGuide*>(&node) || travelling_.contains(&node) ||
        fading_.contains(&node) || isLightAround(node))
        here.overlays = true;

    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        const std::optional<Rect> box = alpha >= kInvisible ? textBox(*label, world, ink_) : std::nullopt;
        if (box && !isEmpty(*box) && !isEmpty(box->intersection(bounds.area))) {
            checkCut(*box, true, bounds, path, quoted(*label));
            checkText(*label, *box, path);
            note({*box, bounds.screen, !bounds.inWorld || bounds.mustShow, alpha >= kCovering, false, path,
                  "text " + quoted(*label)},
                 here);
        }
        return;
    }
    if (alpha >= kInvisible && !travelling_.contains(&node)) {
        if (const std::optional<Rect> box = ownBox(node, world, ink_)) {
            checkCut(*box, false, bounds, path, {});
            // A picture as large as half the window is a ground for others: a backdrop, a strip, a window's board.
            const Size window = winSize();
            const bool isGround = box->width >= window.width / 2 || box->height >= window.height / 2;
            note({*box, bounds.screen, bounds.mustShow || (!bounds.inWorld && !isGround), alpha >= kCovering,
                  isGround && !bounds.inWorld, path, "picture"},
                 here);
        }
    }
    // A fill hides what lies under it once it is all but opaque; short of that it only dims it.
    if (dynamic_cast<const ColorLayer*>(&node) && alpha >= kHiding)
        note({world.apply(Rect::at({}, node.getContentSize())), bounds.screen, false, true, false, path, "fill"}, here);
    if (auto* skeleton = dynamic_cast<SkeletonNode*>(&node); skeleton && bounds.mustShow && alpha >= kCovering) {
        if (const std::optional<Rect> box = skeletonBox(*skeleton, world))
            note({*box, bounds.screen, true, false, false, path, "building"}, here);
    }

    Bounds inner = withScrolling(node, here);
    if (dynamic_cast<const RoadNode*>(&node) || dynamic_cast<const BackgroundLayer*>(&node) ||
        dynamic_cast<const BigMapBar*>(&node))
        inner.inWorld = true;
    // A trap's fire or blast that lies on the lane for a while is no building to find.
    const auto* trap = dynamic_cast<const Trap*>(&node);
    if (inner.inWorld && battleRuns_ && (dynamic_cast<const DropOutGoods*>(&node) || (trap && !trap->getTemp())))
        inner.mustShow = true;
    // A damage number, and what a pick-up gained on its way to the counter, show at the very spot where the blow
    // landed or the goods were taken, wherever that lies, and are gone about a second later: one near the window's edge
    // passes partly beyond it, and no place on the screen holds it whole.
    if (dynamic_cast<const HurtNumNode*>(&node) || dynamic_cast<const DropOutGoodsLayer*>(&node)) inner.passing = true;
    if (dynamic_cast<const Button*>(&node) || dynamic_cast<const NineSlice*>(&node)) inner.mustShowWhole = true;
    if (node.clipsChildren()) inner = clippedBy(node, world, inner);
    if (isEmpty(inner.area)) return;
    const float below = node.isCascade() ? alpha : inheritedAlpha;
    const Node::Children children = node.getChildren();
    for (std::size_t index = 0; index < children.size(); ++index)
        walk(*children[index], world, inner, path + "/" + stepName(*children[index], index), below);
}

void LayoutCheck::checkCut(const Rect& box, bool isText, const Bounds& bounds, const std::string& path,
                           const std::string& text) {
    const Rect& area = bounds.area;
    if (bounds.passing) return;
    // Wholly out of view is out of the way on purpose: a panel that waits to slide in, a cell scrolled away.
    if (isEmpty(box) || isEmpty(box.intersection(area))) return;
    const std::array<float, 4> beyond{area.minX() - box.minX(), box.maxX() - area.maxX(), area.minY() - box.minY(),
                                      box.maxY() - area.maxY()};
    std::string cuts;
    for (const auto& [first, second] : {std::pair{kLeft, kRight}, {kBottom, kTop}}) {
        // A picture that reaches past both sides, or is larger than the view, is a backdrop or a glow, meant to fill
        // the view or run off it whatever its shape.
        const bool isLarger = first == kLeft ? box.width > area.width : box.height > area.height;
        if (!isText && (isLarger || (beyond[first] > kTolerance && beyond[second] > kTolerance))) continue;
        for (const Side side : {first, second}) {
            const Limit limit = bounds.limits[side];
            const bool bleeds = !isText && !bounds.mustShowWhole && limit != Limit::Clip && beyond[side] <= kBleed;
            if (beyond[side] <= kTolerance || bleeds || limit == Limit::Scroll ||
                (limit == Limit::Landscape && !isText))
                continue;
            if (!cuts.empty()) cuts += ", ";
            cuts += formatText("%s by %s at the %s", limit == Limit::Clip ? "a clip" : "the window",
                               points(beyond[side]).c_str(), kSideNames[side]);
        }
    }
    if (cuts.empty()) return;
    report(path, "cut", (isText ? "text " + text : std::string("picture")) + " cut by " + cuts);
}

void LayoutCheck::checkText(const Label& label, const Rect& box, const std::string& path) {
    if (const auto* bitmap = dynamic_cast<const BitmapLabel*>(&label)) {
        const BitmapLabel::Style& style = bitmap->getStyle();
        const float width = style.fitWidth > 0 ? style.fitWidth : style.wrapWidth;
        if (width > 0 && label.getContentSize().width > width + kTolerance)
            report(path, "width",
                   "text " + quoted(label) + " is " + points(label.getContentSize().width) + " wide, wider than its " +
                       points(width));
    }

    // The nearest panel or button that holds the text's centre is its box.
    const Vec2 centre = label.convertToWorldSpace(Rect::at({}, label.getContentSize()).center());
    for (const Node* holder = label.getParent(); holder; holder = holder->getParent()) {
        if (!dynamic_cast<const NineSlice*>(holder) && !dynamic_cast<const Button*>(holder)) continue;
        const Rect room = holder->nodeToWorld().apply(Rect::at({}, holder->getContentSize()));
        if (!room.contains(centre)) continue;
        const std::array<float, 4> beyond{room.minX() - box.minX(), box.maxX() - room.maxX(), room.minY() - box.minY(),
                                          box.maxY() - room.maxY()};
        std::string sides;
        for (const Side side : {kLeft, kRight, kBottom, kTop}) {
            if (beyond[side] <= kTolerance) continue;
            if (!sides.empty()) sides += ", ";
            sides += points(beyond[side]) + " at the " + kSideNames[side];
        }
        if (!sides.empty())
            report(path, "box", "text " + quoted(label) + " overflows its " + className(*holder) + " by " + sides);
        return;
    }
}

void LayoutCheck::note(Shown shown, const Bounds& bounds) {
    // While the battle is held behind a window (the pause, a talk, the slot machine, the result), its screens are a
    // picture under that window.
    if (bounds.ofBattle && !battlePlays_) shown.isPart = false;
    if (bounds.passing || bounds.overlays || (!shown.isPart && !shown.covers && !shown.isGround)) return;
    shown.box = shown.box.intersection(bounds.area);
    if (!isEmpty(shown.box)) shown_.push_back(std::move(shown));
}

void LayoutCheck::checkCovers() {
    const auto holds = [](const Rect& outer, const Rect& inner) {
        return outer.minX() <= inner.minX() + kTolerance && outer.maxX() >= inner.maxX() - kTolerance &&
               outer.minY() <= inner.minY() + kTolerance && outer.maxY() >= inner.maxY() - kTolerance;
    };
    const auto meets = [](const Rect& first, const Rect& second) {
        const Rect common = first.intersection(second);
        return common.width > kCoverTolerance && common.height > kCoverTolerance;
    };
    // A window may lie over another window, or over a strip: what lies on that ground is seen as part of it, behind.
    const auto liesOnGroundUnder = [&](const Shown& part, const Shown& cover) {
        return std::any_of(shown_.begin(), shown_.end(), [&](const Shown& ground) {
            return ground.isGround && ground.screen == part.screen && holds(ground.box, part.box) &&
                   meets(ground.box, cover.box);
        });
    };
    for (const Shown& part : shown_) {
        if (!part.isPart) continue;
        // Wholly under a later screen's picture is out of the way; a part that shows in part is the fault.
        const Shown* partly = nullptr;
        Rect overlap;
        bool isHidden = false;
        for (const Shown& cover : shown_) {
            if (!cover.covers || cover.screen <= part.screen || !meets(part.box, cover.box)) continue;
            if (holds(cover.box, part.box)) {
                isHidden = true;
                break;
            }
            if (!partly && !liesOnGroundUnder(part, cover)) {
                partly = &cover;
                overlap = part.box.intersection(cover.box);
            }
        }
        if (isHidden || !partly) continue;
        report(part.path, "cover",
               part.what + " partly under " + partly->path + ", " + points(overlap.width) + " x " +
                   points(overlap.height));
    }
}

void LayoutCheck::report(const std::string& path, std::string_view kind, const std::string& what) {
    if (!reported_.insert(path + " " + std::string(kind)).second) return;
    std::fprintf(out_, "%s %s %s: %s\n", shape_.c_str(), screen_.c_str(), path.c_str(), what.c_str());
}

namespace {

template <typename T>
void collect(Node& node, std::vector<T*>& found) {
    if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
    for (Node* child : node.getChildren()) collect(*child, found);
}

template <typename T>
std::vector<T*> allOf(Node& root) {
    std::vector<T*> found;
    collect(root, found);
    return found;
}

Rect worldBox(const Node& node) {
    return node.nodeToWorld().apply(Rect::at({}, node.getContentSize()));
}

Button* buttonOf(Node& root, std::string_view handler) {
    for (Button* button : allOf<Button>(root)) {
        if (button->getHandlerName().substr(0, button->getHandlerName().find('#')) == handler) return button;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> findButtonsNearSpin(Node& root) {
    std::vector<std::string> near;
    const std::vector<GamblingMachine*> machines = allOf<GamblingMachine>(root);
    if (machines.empty() || !machines[0]->isVisible()) return near;
    Button* spin = buttonOf(*machines[0], "onClickStart");
    if (!spin) return near;
    const Rect spinBox = worldBox(*spin);
    const Rect reach{spinBox.x - kSpinClearance, spinBox.y - kSpinClearance, spinBox.width + 2 * kSpinClearance,
                     spinBox.height + 2 * kSpinClearance};

    // Hidden ones count too: the hero's pad shows whenever a hero walks, a slot whenever its creature is opened.
    std::vector<std::pair<std::string, Rect>> buttons;
    for (MonsterBar* bar : allOf<MonsterBar>(root)) {
        for (int slot = 0; slot < MonsterBar::kSlotCount; ++slot) {
            if (const Sprite* base = bar->getSlot(slot).base)
                buttons.emplace_back(formatText("summon slot %d", slot), worldBox(*base));
        }
    }
    for (InGameTowerIcon* icon : allOf<InGameTowerIcon>(root)) buttons.emplace_back("a tower icon", worldBox(*icon));
    for (UIHero* pad : allOf<UIHero>(root)) {
        for (Button* button : allOf<Button>(*pad))
            buttons.emplace_back("the hero's " + button->getHandlerName(), worldBox(*button));
    }
    for (HUD* hud : allOf<HUD>(root)) {
        if (Button* pause = buttonOf(*hud, "onPauseUp")) buttons.emplace_back("the pause button", worldBox(*pause));
    }
    for (const auto& [what, box] : buttons) {
        const Rect common = reach.intersection(box);
        if (common.width > 0 && common.height > 0)
            near.push_back(formatText("%s at %.0f,%.0f %.0fx%.0f", what.c_str(), box.x, box.y, box.width, box.height));
    }
    return near;
}

namespace {

/// The tour at one size; the problems found, or nothing when the tour did not get through.
std::optional<int> checkShape(const PilotSettings& settings, const std::string& shape, std::FILE* out) {
    Pilot pilot(settings);
    LayoutCheck check(out, shape);
    const bool succeeded = ScreenTour(pilot, [&](const std::string& screen) {
                               check.inspect(screen, *Director::shared().getRunningScene());
                               return true;
                           }).take();
    if (!succeeded)
        std::fprintf(stderr, "lanehold-pilot: at %s the play stopped at stage %d\n", shape.c_str(), currentStage());
    if (failedAssertionCount() > 0)
        std::fprintf(stderr, "lanehold-pilot: at %s %d assertions failed\n", shape.c_str(), failedAssertionCount());
    if (!succeeded || failedAssertionCount() > 0) return std::nullopt;
    return check.problems();
}

std::string shapeOf(Size pixels) {
    return formatText("%.0fx%.0f", pixels.width, pixels.height);
}

}  // namespace

bool runLayoutCheck(const PilotSettings& settings, bool oneSize, std::FILE* out) {
    // A count stands only for whole tours: one that stopped short may have passed by the very screen at fault.
    if (oneSize) {
        const std::optional<int> problems = checkShape(settings, shapeOf(settings.pixels), out);
        if (problems) {
            std::fprintf(out, "problems=%d\n", *problems);
        } else {
            std::fprintf(out, "the tour stopped short at %s\n", shapeOf(settings.pixels).c_str());
        }
        return problems == 0;
    }
    int total = 0;
    std::string stoppedShort;
    for (const char* shape : kShapes) {
        PilotSettings sized = settings;
        sized.pixels = parseWindowSize(shape).value_or(settings.pixels);
        const int status = runInOwnProcess(kTourFailed, [&] {
            const std::optional<int> problems = checkShape(sized, shape, out);
            std::fflush(out);
            return problems ? std::min(*problems, kMostCounted) : kTourFailed;
        });
        if (status == kTourFailed) {
            // A crash says nothing of its own.
            std::fprintf(stderr, "lanehold-pilot: at %s the tour did not get through\n", shape);
            stoppedShort += stoppedShort.empty() ? shape : std::string(", ") + shape;
        } else {
            total += status;
        }
    }
    if (stoppedShort.empty()) {
        std::fprintf(out, "problems=%d\n", total);
    } else {
        const std::string elsewhere = total > 0 ? formatText(", and found %d problems at the other shapes", total) : "";
        std::fprintf(out, "the tour stopped short at %s%s\n", stoppedShort.c_str(), elsewhere.c_str());
    }
    return stoppedShort.empty() && total == 0;
}

}  // namespace lanehold
