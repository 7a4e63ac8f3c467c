#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lanehold {

class Atlas;
class SkeletonData;
class SpriteFrame;
struct JsonBinNode;

/// Finds the picture of a region attachment by name; null leaves the attachment out of its skin.
using AttachmentLoader = std::function<SpriteFrame*(std::string_view name)>;

/// A reader of skeleton documents.
struct SkeletonJson {
    /// Multiplies every length and position.
    float scale = 1;
    AttachmentLoader attachmentLoader;
    /// The last thing that went wrong in the last document; empty when nothing did.
    std::string error;
};

/// A reader that takes its pictures from the atlas, and holds it.
std::unique_ptr<SkeletonJson> SkeletonJson_create(Atlas* atlas);
std::unique_ptr<SkeletonJson> SkeletonJson_createWithLoader(AttachmentLoader loader);
void SkeletonJson_dispose(std::unique_ptr<SkeletonJson> reader);

/// New, autoreleased data; null when the bones, slots or skins are faulty. A faulty animation is only left out.
/// Either way the reader's error says what was wrong.
SkeletonData* SkeletonJson_readSkeletonDataRoot(SkeletonJson* reader, const JsonBinNode* root);
SkeletonData* SkeletonJson_readSkeletonData(SkeletonJson* reader, const char* data, std::size_t length);
SkeletonData* SkeletonJson_readSkeletonDataFile(SkeletonJson* reader, const std::string& path);

/// `root` and `text2` may be null.
void SkeletonJson_setError(SkeletonJson* reader, JsonBinNode* root, const char* text1, const char* text2);

}  // namespace lanehold
