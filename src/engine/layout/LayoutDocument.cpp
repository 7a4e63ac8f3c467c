/*
 * Turns one layout table into a tree of nodes and ties the tree to its root. build makes the root
 * first, so that its class can receive properties and members; finishNode and addChildren then
 * recurse through buildNode for the descendants, and timelines come last, once the names are
 * registered. A "Layout" node is built by a second LayoutDocument that shares the reader and
 * points back here through its placement entry. A failure sets failed_, which stops further nodes
 * and makes build return null, while a warning is only recorded.
 */
#include "engine/layout/LayoutDocument.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/base/Log.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/LayoutEntry.h"
#include "engine/layout/LayoutFile.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutSyntax.h"
#include "engine/layout/LoaderLibrary.h"
#include "engine/layout/TimelineManager.h"
#include "engine/layout/TimelineReader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"

namespace lanehold {
namespace {

constexpr const char* kRoot = "root";
constexpr int kDeepestNesting = 8;

/// The most telling thing that a table says about its node.
std::string describe(const LayoutValue& table) {
    // The first text found wins: a table with member "lv" and class "Sprite" is called "lv", so
    // messages about it under the root say "root/lv".
    for (const char* field : {"id", "member", "handler", "file", "class"}) {
        if (const std::string* text = table[field].text()) return *text;
    }
    return "Node";
}

/// What every node has, apart from its size.
void place(Node& node, LayoutEntry& entry) {
    if (const auto position = entry.point("at")) node.setPosition(*position);
    if (const auto anchor = entry.factors("anchor")) node.setAnchorPoint(*anchor);
    if (const auto scale = entry.factors("scale")) {
        node.setScaleX(scale->x);
        node.setScaleY(scale->y);
    }
    if (const auto rotation = entry.number("rotation")) node.setRotation(*rotation);
    if (const auto visible = entry.flag("visible")) node.setVisible(*visible);
    if (const auto color = entry.color("color")) node.setColor(*color);
    if (const auto opacity = entry.number("opacity")) {
        // Clamped before the cast, because converting a float outside the target's range is
        // undefined.
        node.setOpacity(static_cast<std::uint8_t>(std::clamp<float>(*opacity, 0, kOpaque)));
    }
    if (const auto cascade = entry.flag("cascade")) node.setCascade(*cascade);
    if (const auto tag = entry.integer("tag")) node.setTag(*tag);
    if (const auto zOrder = entry.integer("z")) node.setZOrder(*zOrder);
}

}  // namespace

LayoutDocument::LayoutDocument(LayoutReader& reader, std::string path, LayoutEntry* placement)
    : reader_(reader),
      path_(std::move(path)),
      placement_(placement),
      outerSize_(placement ? placement->parentSize() : winSize()) {}

Node* LayoutDocument::build() {
    const LayoutValue* table = loadLayoutFile(path_);
    if (!table) {
        fail(kRoot, "the file cannot be read");
        return nullptr;
    }
    LayoutEntry entry(*this, *table, outerSize_, kRoot);
    root_ = makeNode(entry);
    if (!root_) return nullptr;
    names_.emplace(kRoot, root_);

    // Timelines return to the values they find, so the outer layout has its say before they are read.
    if (placement_) place(*root_, *placement_);
    // Asked for here so that finishNode does not report the field as unread. The timelines
    // themselves wait until the ids and members are in names_.
    const LayoutValue& timelines = entry.value("timelines");
    bindProperties(entry);
    queueAutoplay(entry);
    finishNode(*root_, entry);
    if (!failed_) readTimelines(*this, timelines, *TimelineManager::create(*root_));
    return failed_ ? nullptr : root_;
}

Node* LayoutDocument::buildNode(const LayoutValue& table, Size parentSize, const std::string& parentPlace) {
    if (failed_) return nullptr;
    LayoutEntry entry(*this, table, parentSize, parentPlace + "/" + describe(table));
    Node* node = entry.text("class") == "Layout" ? nest(entry) : makeNode(entry);
    // The inner document of a nested layout has finished its own table by now; this adds the
    // children, id and member that the outer table gives it.
    if (node) finishNode(*node, entry);
    return node;
}

Node* LayoutDocument::makeNode(LayoutEntry& entry) {
    const std::string className = entry.text("class").value_or("Node");
    const NodeLoader* loader = reader_.loaders_->find(className);
    Node* node = loader ? (*loader)(entry) : nullptr;
    if (!node) {
        entry.fail("cannot make a node of class " + className);
        return nullptr;
    }
    // Set after the loader, so it replaces a size that the loader gave, and before finishNode adds
    // children, whose percentages refer to it.
    if (const auto size = entry.size("size")) node->setContentSize(*size);
    place(*node, entry);
    return node;
}

Node* LayoutDocument::nest(LayoutEntry& entry) {
    int depth = 0;
    // Counts this document and those around it. The outermost counts 1, so eight levels can nest
    // below it, and a layout that nests itself ends here instead of recursing forever.
    for (const LayoutDocument* document = this; document; document = document->outer()) ++depth;
    if (depth > kDeepestNesting) {
        entry.fail("layouts nest too deeply");
        return nullptr;
    }
    const std::string path = siblingLayoutPath(path_, entry.text("file").value_or(""));
    // The entry goes along as the placement, so the inner root takes its position and the like
    // from the outer table but keeps its own content size.
    Node* root = LayoutDocument(reader_, path, &entry).build();
    if (!root) entry.fail("cannot nest " + path);
    return root;
}

void LayoutDocument::finishNode(Node& node, LayoutEntry& entry) {
    addChildren(node, entry.table(), entry.place());
    addChildren(node, entry.value("children"), entry.place());

    const std::optional<std::string> id = entry.text("id");
    const std::optional<std::string> member = entry.text("member");
    if (id) names_.emplace(*id, &node);
    // When id and member are equal the node is registered once, so that nodesNamed does not return
    // it twice.
    if (member && member != id) names_.emplace(*member, &node);
    // Comes after the children because bindMember promises a complete node. The target is this
    // document's root, even when the node is itself the root of a nested layout.
    if (member && !(target() && target()->bindMember({*member, &node}))) entry.warn("nothing binds member " + *member);
    entry.warnOfUnreadFields();
}

void LayoutDocument::addChildren(Node& parent, const LayoutValue& list, const std::string& place) {
    for (const LayoutValue& item : list.items) {
        // Either boolean is skipped, so a layout can put a condition that may yield false in the
        // place of a child.
        if (item.flag()) continue;
        if (!item.isTable()) return fail(place, "a child must be a table");
        if (item.fields.empty()) {
            // A table without named fields is a list, and its items become children of the same
            // parent. An empty table therefore adds nothing.
            addChildren(parent, item, place);
        } else if (Node* child = buildNode(item, parent.getContentSize(), place)) {
            parent.addChild(child);
            if (dynamic_cast<MenuItem*>(child) && !dynamic_cast<Menu*>(&parent)) {
                warn(place, "menu item " + describe(item) + " is outside a menu");
            }
        }
    }
}

void LayoutDocument::bindProperties(LayoutEntry& rootEntry) {
    for (const auto& [name, value] : rootEntry.value("properties").fields) {
        const std::optional<float> number = layoutSyntax::length(value, root_->getContentSize().width);
        if (!number) return rootEntry.fail("property " + name + " must be a number");
        if (!(target() && target()->bindProperty({name, *number}))) rootEntry.warn("nothing binds property " + name);
    }
}

void LayoutDocument::queueAutoplay(LayoutEntry& rootEntry) {
    std::optional<std::string> name = rootEntry.text("autoplay");
    if (!name) return;
    if (!rootEntry.table()["timelines"][*name]) return rootEntry.fail("there is no timeline " + *name + " to autoplay");
    reader_.autoplays_.emplace_back(root_, std::move(*name));
}

SpriteFrame* LayoutDocument::picture(const std::string& name, const std::string& place) {
    SpriteFrame* frame = SpriteFrameCache::shared().load(name);
    if (!frame) warn(place, "there is no picture " + name);
    return frame;
}

std::string LayoutDocument::translate(const std::string& text, const std::string& place) {
    if (!text.starts_with('$')) return text;
    const std::string key = text.substr(1);
    // "$play" looks up "play". An empty result, or no translator at all, counts as missing and
    // gives an empty text.
    std::string translated = LayoutReader::translator_ ? LayoutReader::translator_(key) : std::string();
    if (translated.empty()) warn(place, "there is no text " + key);
    return translated;
}

std::shared_ptr<FitGroup> LayoutDocument::fitGroup(const std::string& name) {
    std::shared_ptr<FitGroup>& group = fitGroups_[name];
    if (!group) group = std::make_shared<FitGroup>();
    return group;
}

LayoutTarget* LayoutDocument::target() const {
    return dynamic_cast<LayoutTarget*>(root_);
}

std::vector<Node*> LayoutDocument::nodesNamed(const std::string& name) const {
    std::vector<Node*> nodes;
    for (auto [named, end] = names_.equal_range(name); named != end; ++named) nodes.push_back(named->second);
    return nodes;
}

Size LayoutDocument::parentSizeOf(const Node& node) const {
    // A root has no parent while its timelines are read, since it is attached only after build
    // returns; the size it was built against stands in.
    return node.getParent() ? node.getParent()->getContentSize() : outerSize_;
}

void LayoutDocument::fail(const std::string& place, const std::string& reason) {
    failed_ = true;
    warn(place, reason);
}

void LayoutDocument::warn(const std::string& place, const std::string& reason) {
    logLine("Layout %s", reader_.problems_.emplace_back(path_ + ", " + place + ": " + reason).c_str());
}

LayoutDocument* LayoutDocument::outer() const {
    return placement_ ? &placement_->document() : nullptr;
}

}  // namespace lanehold
