/*
 * Turns JBIN bytes into a tree of linked nodes and looks up members in it by name. The reader
 * consumes a view of the bytes from the front, recursing once for each nested node, and the first
 * failed read ends the whole parse. Nodes come from a replaceable hook, so the tree's memory is
 * governed by whoever installed it. The lookups work on the finished tree and accept a null node,
 * which lets calls be chained.
 */
#include "game/core/JsonBin.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace lanehold {
namespace {

constexpr std::string_view kMagic = "JBIN";
/// A skeleton document is seven levels deep.
constexpr int kMaxDepth = 64;

/// How skeleton documents make and free their nodes; tests may swap them.
struct NodeHooks {
    JsonBinNode* (*newNode)() = defaultNewJson;
    void (*releaseNode)(JsonBinNode*) = defaultDeleteJson;
};

// Initialised before any code runs, so a hook installed by another static initialiser is not
// overwritten later.
constinit NodeHooks hooks;

/// Every read is false when the bytes left cannot hold what it asks for.
class TreeReader {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader.
    explicit TreeReader(std::string_view bytes) : rest_(bytes) {}

    // Fills in a node that its caller has made. The root has depth 0 and a child one more than its
    // parent; the limit keeps nested input from exhausting the stack. An unknown type byte is read
    // as null, with no payload consumed.
    bool readNode(JsonBinNode& node, int depth) {
        char type = 0;
        if (depth > kMaxDepth || !take(type)) return false;
        switch (type) {
            case JsonBinNode::Int: return readInt(node);
            case JsonBinNode::Float: return readFloat(node);
            case JsonBinNode::String: return readString(node);
            case JsonBinNode::Array: return readArray(node, depth);
            case JsonBinNode::Object: return readObject(node, depth);
            default: return readNull(node);
        }
    }

private:
    static bool readNull(JsonBinNode& node) {
        node.type = JsonBinNode::Null;
        return true;
    }

    bool readInt(JsonBinNode& node) {
        node.type = JsonBinNode::Int;
        if (!take(node.valueInt)) return false;
        // Both forms are filled so that a lookup can ask for either, whatever the file stored.
        // Large ints are rounded here, since a float holds whole numbers exactly only up to 2^24.
        node.valueFloat = static_cast<float>(node.valueInt);
        return true;
    }

    bool readFloat(JsonBinNode& node) {
        node.type = JsonBinNode::Float;
        if (!take(node.valueFloat) || !std::isfinite(node.valueFloat)) return false;
        // Converting a float beyond the range of int is undefined, hence the clamp. It is done in
        // double because INT_MAX has no exact float form. The cast drops the fraction: 2.7 gives 2
        // and -2.7 gives -2.
        node.valueInt = static_cast<int>(std::clamp<double>(node.valueFloat, INT_MIN, INT_MAX));
        return true;
    }

    bool readString(JsonBinNode& node) {
        node.type = JsonBinNode::String;
        if (!takeText(node.stringText)) return false;
        // Points into the node's own text, so it holds only while the node stays in place and that
        // text is unchanged.
        node.valueString = node.stringText.c_str();
        return true;
    }

    bool readName(JsonBinNode& member) {
        if (!takeText(member.nameText)) return false;
        member.name = member.nameText.c_str();
        return true;
    }

    bool readArray(JsonBinNode& node, int depth) {
        node.type = JsonBinNode::Array;
        return readChildren(node, depth);
    }

    bool readObject(JsonBinNode& node, int depth) {
        node.type = JsonBinNode::Object;
        return readChildren(node, depth);
    }

    // Arrays and objects differ only in the name read before each child. The children are recorded
    // twice, in the vector and in the chain.
    bool readChildren(JsonBinNode& parent, int depth) {
        if (!takeCount(parent.size)) return false;
        // The place where the next child is to be hooked in: first the parent's child field, then
        // the next field of the latest child. This needs no special case for the first one, and an
        // empty list leaves child null.
        JsonBinNode** link = &parent.child;
        for (int i = 0; i < parent.size; ++i) {
            JsonBinNode* child = parent.children.emplace_back(hooks.newNode());
            *link = child;
            link = &child->next;
            // The name precedes the type byte in the stream, so it must be read before the node
            // itself.
            if (parent.type == JsonBinNode::Object && !readName(*child)) return false;
            if (!readNode(*child, depth + 1)) return false;
        }
        return true;
    }

    template <class T>
    bool take(T& value) {
        static_assert(std::endian::native == std::endian::little);
        if (rest_.size() < sizeof value) return false;
        // Copied rather than cast, because a number may start at any offset in the bytes.
        std::memcpy(&value, rest_.data(), sizeof value);
        rest_.remove_prefix(sizeof value);
        return true;
    }

    /// Whatever is counted takes at least a byte.
    bool takeCount(std::int32_t& count) { return take(count) && count >= 0 && count <= std::ssize(rest_); }

    bool takeText(std::string& text) {
        std::int32_t length = 0;
        // Checking the length against the bytes left keeps the two cuts below within range. With 5
        // bytes left after the length, 5 passes and 6 fails.
        if (!takeCount(length)) return false;
        text = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return true;
    }

    std::string_view rest_;
};

}  // namespace

// The pointers into the texts are dropped together with the texts, so none is left pointing at old
// contents.
void JsonBinNode::reset() {
    type = Null;
    valueString = name = nullptr;
    valueFloat = 0;
    valueInt = size = 0;
    child = next = nullptr;
    nameText.clear();
    stringText.clear();
    children.clear();
}

JsonBinNode* Json_create(const char* data, std::size_t length) {
    JsonBinNode* root = hooks.newNode();
    const std::string_view bytes(data, data ? length : 0);
    // A failed read may have left children on the root, so it is reset to a plain null node.
    // Without the magic bytes nothing is read, and the root stays as the hook made it.
    if (bytes.starts_with(kMagic) && !TreeReader(bytes.substr(kMagic.size())).readNode(*root, 0)) root->reset();
    return root;
}

void Json_dispose(JsonBinNode* /*node*/) {}

const char* Json_getError() {
    return "";
}

const JsonBinNode* Json_getItem(const JsonBinNode* node, std::string_view name) {
    if (!node) return nullptr;
    for (const JsonBinNode* member : node->children) {
        // Array elements have a null name and are passed over, while a member whose name is the
        // empty text can still be found.
        if (member->name && member->nameText == name) return member;
    }
    return nullptr;
}

const char* Json_getString(const JsonBinNode* node, std::string_view name, const char* fallback) {
    const JsonBinNode* member = Json_getItem(node, name);
    return member ? member->valueString : fallback;
}

float Json_getFloat(const JsonBinNode* node, std::string_view name, float fallback) {
    const JsonBinNode* member = Json_getItem(node, name);
    return member ? member->valueFloat : fallback;
}

int Json_getInt(const JsonBinNode* node, std::string_view name, int fallback) {
    const JsonBinNode* member = Json_getItem(node, name);
    return member ? member->valueInt : fallback;
}

void setJsonNewDeleteHook(JsonBinNode* (*newNode)(), void (*releaseNode)(JsonBinNode*)) {
    // Each hook falls back on its own, so replacing one and passing null for the other is allowed.
    hooks = {newNode ? newNode : defaultNewJson, releaseNode ? releaseNode : defaultDeleteJson};
}

JsonBinNode* defaultNewJson() {
    return new JsonBinNode;
}

void defaultDeleteJson(JsonBinNode* node) {
    delete node;
}

}  // namespace lanehold
