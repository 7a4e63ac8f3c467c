#include "game/core/SkeletonJson.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/core/JsonBin.h"

namespace lanehold {
namespace {

using Json = const JsonBinNode*;

constexpr std::size_t kMaxErrorLength = 255;
constexpr float kDefaultRegionSide = 32;

std::span<JsonBinNode* const> childrenOf(Json node, std::string_view member) {
    const Json item = Json_getItem(node, member);
    return item ? item->children : std::span<JsonBinNode* const>{};
}

/// The fallback also stands in for a member that is no text.
std::string textOf(Json node, std::string_view member, const std::string& fallback = {}) {
    const char* text = Json_getString(node, member, nullptr);
    return text ? text : fallback;
}

/// From RRGGBBAA. A channel that cannot be read is dark.
Color4 parseColor(std::string_view text) {
    constexpr std::size_t kDigits = 8;
    constexpr int kHexadecimal = 16;
    const auto channel = [text](std::size_t index) -> std::uint8_t {
        if (text.size() != kDigits) return 0;
        const std::string_view pair = text.substr(index * 2, 2);
        std::uint8_t value = 0;
        return std::from_chars(pair.begin(), pair.end(), value, kHexadecimal).ptr == pair.end() ? value : 0;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Vec2 pairOf(Json node, std::string_view first, std::string_view second, float fallback) {
    return {Json_getFloat(node, first, fallback), Json_getFloat(node, second, fallback)};
}

SkeletonEvent readEvent(Json node, const SkeletonEvent& defaults) {
    return {defaults.name, Json_getInt(node, "int", defaults.intValue),
            Json_getFloat(node, "float", defaults.floatValue), textOf(node, "string", defaults.stringValue)};
}

/// Builds the data of one document. A step that fails sets the reader's error.
class DocumentReader {
public:
    DocumentReader(SkeletonJson& reader, SkeletonData& data) : reader_(reader), data_(data) {}

    bool read(Json root) {
        if (!Json_getItem(root, "bones")) return fail("Invalid skeleton JSON: ", "no bones");
        const bool isSound = readEach(root, "bones", &DocumentReader::readBone) &&
                             readEach(root, "slots", &DocumentReader::readSlot) &&
                             readEach(root, "skins", &DocumentReader::readSkin);
        if (!isSound) return false;

        for (Json event : childrenOf(root, "events")) {
            SkeletonEvent defaults;
            defaults.name = event->nameText;
            data_.events.push_back(readEvent(event, defaults));
        }
        for (Json animation : childrenOf(root, "animations")) {
            if (readAnimation(animation)) data_.clips.push_back(std::move(clip_));
        }
        return true;
    }

private:
    bool fail(const char* problem, const std::string& name) {
        SkeletonJson_setError(&reader_, nullptr, problem, name.c_str());
        return false;
    }

    bool readEach(Json node, std::string_view member, bool (DocumentReader::*readOne)(Json)) {
        const auto items = childrenOf(node, member);
        return std::all_of(items.begin(), items.end(), [&](Json item) { return (this->*readOne)(item); });
    }

    Vec2 readPosition(Json node) const { return pairOf(node, "x", "y", 0) * reader_.scale; }

    Placement readPlacement(Json node) const {
        return {readPosition(node), Json_getFloat(node, "rotation", 0), pairOf(node, "scaleX", "scaleY", 1)};
    }

    // The setup pose

    bool readBone(Json node) {
        const char* name = Json_getString(node, "name", nullptr);
        if (!name) return fail("Invalid skeleton JSON: ", "a bone has no name");
        const char* parentName = Json_getString(node, "parent", nullptr);
        const int parent = parentName ? data_.findBone(parentName) : kNoIndex;
        if (parentName && parent == kNoIndex) return fail("Parent bone not found: ", parentName);

        data_.bones.push_back({.name = name,
                               .parent = parent,
                               .length = Json_getFloat(node, "length", 0) * reader_.scale,
                               .placement = readPlacement(node),
                               .inheritScale = Json_getInt(node, "inheritScale", 1) != 0,
                               .inheritRotation = Json_getInt(node, "inheritRotation", 1) != 0});
        return true;
    }

    bool readSlot(Json node) {
        const char* name = Json_getString(node, "name", nullptr);
        if (!name) return fail("Invalid skeleton JSON: ", "a slot has no name");
        const std::string boneName = textOf(node, "bone");
        const int bone = data_.findBone(boneName);
        if (bone == kNoIndex) return fail("Slot bone not found: ", boneName);

        const int index = static_cast<int>(data_.slots.size());
        SlotData& slot = data_.slots.emplace_back();
        slot.name = name;
        slot.bone = bone;
        if (const char* color = Json_getString(node, "color", nullptr)) slot.color = parseColor(color);
        slot.attachment = attachmentIdOf(index, Json_getString(node, "attachment", nullptr));
        slot.additive = Json_getInt(node, "additive", 0) != 0;
        return true;
    }

    int attachmentIdOf(int slot, const char* name) { return name ? data_.attachmentId(slot, name) : kNoIndex; }

    bool readSkin(Json node) {
        Skin& skin = data_.skins.emplace_back();
        skin.name = node->nameText;
        for (Json slotNode : node->children) {
            const int slot = data_.findSlot(slotNode->nameText);
            for (Json entry : slotNode->children) {
                std::optional<Attachment> attachment;
                if (!readAttachment(entry, attachment)) return false;
                if (!attachment || slot == kNoIndex) continue;
                skin.attachments.insert_or_assign(data_.attachmentId(slot, entry->nameText), std::move(*attachment));
            }
        }
        return true;
    }

    /// A picture that the loader cannot supply is no failure: `attachment` just stays empty.
    bool readAttachment(Json node, std::optional<Attachment>& attachment) {
        const std::string name = textOf(node, "name", node->nameText);
        const std::string type = textOf(node, "type", "region");
        if (type == "region" || type == "regionsequence") {
            if (SpriteFrame* region = reader_.attachmentLoader(name)) {
                const Vec2 size = pairOf(node, "width", "height", kDefaultRegionSide) * reader_.scale;
                attachment = RegionAttachment(region, readPlacement(node), {size.x, size.y});
            }
            return true;
        }
        if (type != "boundingbox") return fail("Unknown attachment type: ", type);

        BoundingBoxAttachment box;
        for (Json number : childrenOf(node, "vertices")) box.vertices.push_back(number->valueFloat * reader_.scale);
        if (box.vertices.empty()) return fail("Bounding box without vertices: ", name);
        attachment = std::move(box);
        return true;
    }

    // Animations

    bool readAnimation(Json node) {
        clip_ = {};
        clip_.name = node->nameText;
        return readEach(node, "bones", &DocumentReader::readBoneTimelines) &&
               readEach(node, "slots", &DocumentReader::readSlotTimelines) &&
               readKeys(Json_getItem(node, "events"), clip_.events,
                        [this](Json frame) { return readEventFrame(frame); }) &&
               readKeys(Json_getItem(node, "draworder"), clip_.drawOrders,
                        [this](Json frame) { return readDrawOrder(frame); });
    }

    bool readBoneTimelines(Json node) {
        const int bone = data_.findBone(node->nameText);
        if (bone == kNoIndex) return fail("Bone not found: ", node->nameText);

        const auto angle = [](Json frame) { return Json_getFloat(frame, "angle", 0); };
        const auto offset = [this](Json frame) { return readPosition(frame); };
        const auto factor = [](Json frame) { return pairOf(frame, "x", "y", 1); };
        return std::all_of(node->children.begin(), node->children.end(), [&](Json timeline) {
            const std::string& type = timeline->nameText;
            if (type == "rotate") return readProperty(timeline, bone, clip_.rotations, angle);
            if (type == "translate") return readProperty(timeline, bone, clip_.translations, offset);
            if (type == "scale") return readProperty(timeline, bone, clip_.scales, factor);
            return fail("Invalid timeline type for a bone: ", type);
        });
    }

    bool readSlotTimelines(Json node) {
        const int slot = data_.findSlot(node->nameText);
        if (slot == kNoIndex) return fail("Slot not found: ", node->nameText);

        const auto color = [](Json frame) { return parseColor(textOf(frame, "color")); };
        const auto attachment = [&](Json frame) -> std::optional<int> {
            if (const Json name = Json_getItem(frame, "name")) return attachmentIdOf(slot, name->valueString);
            fail("Attachment key without a name for slot: ", node->nameText);
            return std::nullopt;
        };
        return std::all_of(node->children.begin(), node->children.end(), [&](Json timeline) {
            const std::string& type = timeline->nameText;
            if (type == "color") return readProperty(timeline, slot, clip_.colors, color);
            if (type == "attachment") return readProperty(timeline, slot, clip_.attachments, attachment);
            return fail("Invalid timeline type for a slot: ", type);
        });
    }

    template <class Value, class ReadValue>
    bool readProperty(Json timeline, int target, std::vector<KeyedProperty<Value>>& properties, ReadValue readValue) {
        properties.push_back({target, {}});
        return readKeys(timeline, properties.back().keys, readValue);
    }

    /// `readValue` gives a frame's value, or nothing when it has failed.
    template <class Value, class ReadValue>
    bool readKeys(Json timeline, std::vector<ClipKey<Value>>& keys, ReadValue readValue) {
        if (!timeline) return true;
        for (Json frame : timeline->children) {
            std::optional<Value> value = readValue(frame);
            if (!value) return false;
            keys.push_back({Json_getFloat(frame, "time", 0), std::move(*value)});
            if (!readCurve(Json_getItem(frame, "curve"), keys.back().curve)) return false;
        }
        if (!keys.empty()) clip_.duration = std::max(clip_.duration, keys.back().time);
        return true;
    }

    bool readCurve(Json node, Curve& curve) {
        if (!node) return true;
        if (node->stringText == "stepped") curve = Curve::stepped();
        if (node->type != JsonBinNode::Array) return true;

        const auto& numbers = node->children;
        if (numbers.size() != 4 || !std::all_of(numbers.begin(), numbers.end(), std::mem_fn(&JsonBinNode::isNumber))) {
            return fail("Invalid curve in animation: ", clip_.name);
        }
        curve = Curve::bezier({numbers[0]->valueFloat, numbers[1]->valueFloat},
                              {numbers[2]->valueFloat, numbers[3]->valueFloat});
        return true;
    }

    std::optional<SkeletonEvent> readEventFrame(Json frame) {
        const std::string name = textOf(frame, "name");
        if (const SkeletonEvent* event = data_.findEvent(name)) return readEvent(frame, *event);
        fail("Event not found: ", name);
        return std::nullopt;
    }

    /// The named slots move by their offsets; the others fill the gaps in their setup order.
    std::optional<std::vector<int>> readDrawOrder(Json frame) {
        const int slotCount = static_cast<int>(data_.slots.size());
        std::vector<int> order(slotCount, kNoIndex);
        std::vector<bool> isMoved(slotCount);
        for (Json move : childrenOf(frame, "offsets")) {
            const std::string name = textOf(move, "slot");
            const int slot = data_.findSlot(name);
            const std::int64_t place = std::int64_t{slot} + Json_getInt(move, "offset", 0);
            if (slot == kNoIndex || isMoved[slot] || place < 0 || place >= slotCount || order[place] != kNoIndex) {
                fail(slot == kNoIndex ? "Slot not found: " : "Invalid draw order offset for slot: ", name);
                return std::nullopt;
            }
            order[place] = slot;
            isMoved[slot] = true;
        }

        auto gap = order.begin();
        for (int slot = 0; slot < slotCount; ++slot) {
            if (isMoved[slot]) continue;
            gap = std::find(gap, order.end(), kNoIndex);
            *gap = slot;
        }
        return order;
    }

    SkeletonJson& reader_;
    SkeletonData& data_;
    /// The animation being read.
    SkeletonClip clip_;
};

}  // namespace

std::unique_ptr<SkeletonJson> SkeletonJson_create(Atlas* atlas) {
    return SkeletonJson_createWithLoader([held = ObjRef<Atlas>(atlas)](std::string_view name) {
        SpriteFrame* region = held->findRegion(name);
        if (!region) logLine("atlas region not found: %s", std::string(name).c_str());
        return region;
    });
}

std::unique_ptr<SkeletonJson> SkeletonJson_createWithLoader(AttachmentLoader loader) {
    auto reader = std::make_unique<SkeletonJson>();
    reader->attachmentLoader = std::move(loader);
    return reader;
}

void SkeletonJson_dispose(std::unique_ptr<SkeletonJson> reader) {
    reader.reset();
}

SkeletonData* SkeletonJson_readSkeletonDataRoot(SkeletonJson* reader, const JsonBinNode* root) {
    reader->error.clear();
    if (!root) {
        SkeletonJson_setError(reader, nullptr, "Invalid skeleton JSON: ", Json_getError());
        return nullptr;
    }
    SkeletonData* data = SkeletonData::create();
    return DocumentReader(*reader, *data).read(root) ? data : nullptr;
}

SkeletonData* SkeletonJson_readSkeletonData(SkeletonJson* reader, const char* data, std::size_t length) {
    JsonBinNode* root = Json_create(data, length);
    SkeletonData* skeleton = SkeletonJson_readSkeletonDataRoot(reader, root);
    Json_dispose(root);
    return skeleton;
}

SkeletonData* SkeletonJson_readSkeletonDataFile(SkeletonJson* reader, const std::string& path) {
    const std::optional<std::string> bytes = files::read(path);
    if (!bytes) {
        SkeletonJson_setError(reader, nullptr, "Unable to read skeleton file: ", path.c_str());
        return nullptr;
    }
    return SkeletonJson_readSkeletonData(reader, bytes->data(), bytes->size());
}

void SkeletonJson_setError(SkeletonJson* reader, JsonBinNode* root, const char* text1, const char* text2) {
    reader->error = (std::string(text1) + (text2 ? text2 : "")).substr(0, kMaxErrorLength);
    if (root) Json_dispose(root);
}

}  // namespace lanehold
