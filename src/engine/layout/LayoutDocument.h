#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace lanehold {

class FitGroup;
class LayoutEntry;
class LayoutReader;
class LayoutTarget;
class Node;
class SpriteFrame;
struct LayoutValue;

/// One instance of one layout file while the reader builds it.
class LayoutDocument {
public:
    /// `placement` is the entry that nests this layout in another one.
    LayoutDocument(LayoutReader& reader, std::string path, LayoutEntry* placement = nullptr);

    /// The autoreleased root, or null.
    Node* build();

    // For loaders and timelines

    /// Builds a table as a node of this document; null when that fails.
    Node* buildNode(const LayoutValue& table, Size parentSize, const std::string& parentPlace);
    /// The frame or file of that name; null, with a warning, when there is none.
    SpriteFrame* picture(const std::string& name, const std::string& place);
    /// The text itself, or for "$key" that key's.
    std::string translate(const std::string& text, const std::string& place);
    /// The labels of this document that shrink together under that name.
    std::shared_ptr<FitGroup> fitGroup(const std::string& name);

    Node* root() const { return root_; }
    /// Null when the root binds nothing.
    LayoutTarget* target() const;
    /// The nodes with this id or member name.
    std::vector<Node*> nodesNamed(const std::string& name) const;
    /// What the percentages in the node's position refer to.
    Size parentSizeOf(const Node& node) const;

    void fail(const std::string& place, const std::string& reason);
    void warn(const std::string& place, const std::string& reason);

private:
    Node* makeNode(LayoutEntry& entry);
    Node* nest(LayoutEntry& entry);
    void finishNode(Node& node, LayoutEntry& entry);
    void addChildren(Node& parent, const LayoutValue& list, const std::string& place);
    void bindProperties(LayoutEntry& rootEntry);
    void queueAutoplay(LayoutEntry& rootEntry);
    LayoutDocument* outer() const;

    LayoutReader& reader_;
    std::string path_;
    LayoutEntry* placement_ = nullptr;
    Size outerSize_;
    Node* root_ = nullptr;
    std::multimap<std::string, Node*> names_;
    std::map<std::string, std::shared_ptr<FitGroup>> fitGroups_;
    bool failed_ = false;
};

}  // namespace lanehold
