/*
 * Reads a sprite-sheet property list and reports its texture and pictures to a callback. The
 * pack's format number selects which keys describe a frame, and all the spellings are brought to
 * one shape before they are reported. The loading callback passes these reports on to a resource
 * manager, with the texture ahead of the pictures that refer to it.
 */
#include "game/core/PlistImageReader.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/render/SpriteFrame.h"
#include "game/core/ResourceManager.h"

namespace lanehold {
namespace {

/// How a pack spells its frames.
enum PackFormat : int { PF_Numbers = 0, PF_Texts = 1, PF_RotatableTexts = 2, PF_SpriteTexts = 3 };

std::string texturePathOf(const Property& pack, const std::string& packPath) {
    const std::string& fileName = pack["metadata"]["textureFileName"].text;
    // The name is taken relative to the pack's own place, not to the working directory.
    if (!fileName.empty()) return files::pathRelativeToFile(fileName, packPath);

    // Swaps the pack's extension for that of a picture: "ui/icons.plist" gives "ui/icons.png".
    const std::string guess = packPath.substr(0, packPath.rfind('.')) + ".png";
    logLine("%s names no texture: using %s", packPath.c_str(), guess.c_str());
    return guess;
}

FrameShape shapeFromNumbers(const Property& frame) {
    // The sign of an original size is dropped, so -64 is read as 64.
    const Size original{std::abs(static_cast<float>(frame["originalWidth"].asInt())),
                        std::abs(static_cast<float>(frame["originalHeight"].asInt()))};
    // Only logged: the frame is still reported, with the zero size.
    if (original.width == 0 || original.height == 0) {
        logLine("frame %s has no original size: its anchor point will be wrong", frame.key.c_str());
    }
    return {.rect = {frame["x"].asFloat(), frame["y"].asFloat(), frame["width"].asFloat(), frame["height"].asFloat()},
            .offset = {frame["offsetX"].asFloat(), frame["offsetY"].asFloat()},
            .originalSize = original};
}

// The format must have been checked before, because any value not named here is read with the keys
// of the last case.
FrameShape shapeOf(const Property& frame, int format) {
    if (format == PF_Numbers) return shapeFromNumbers(frame);
    if (format == PF_SpriteTexts) {
        // Only the origin is taken from the texture rectangle; the width and height come from the
        // sprite size.
        return {Rect::at(rectFromText(frame["textureRect"].text).origin(), sizeFromText(frame["spriteSize"].text)),
                frame["textureRotated"].asBool(), pointFromText(frame["spriteOffset"].text),
                sizeFromText(frame["spriteSourceSize"].text)};
    }
    // In the plain text format the rotation key is not even looked up, and the frame counts as
    // upright.
    return {rectFromText(frame["frame"].text), format == PF_RotatableTexts && frame["rotated"].asBool(),
            pointFromText(frame["offset"].text), sizeFromText(frame["sourceSize"].text)};
}

}  // namespace

// The callback must not be null. The paths and names it gets point into strings local to this
// call, so it has to copy what it wants to keep.
void PlistImageReader::initResoureceMangager(const char* packPath, CallbackBase* callback) {
    const std::optional<Property> pack = readPropertyList(packPath);
    if (!pack) return;
    const std::string texturePath = texturePathOf(*pack, packPath);
    callback->onNewTexture(texturePath.c_str(), nullptr);

    const int format = (*pack)["metadata"]["format"].asInt();
    const bool isSupported = format >= PF_Numbers && format <= PF_SpriteTexts;
    // The texture has already been reported by now, so a pack of an unsupported format yields its
    // texture but no pictures.
    if (!softAssert(isSupported, formatText("format %d of %s is not supported", format, packPath))) return;

    for (const Property& frame : (*pack)["frames"].items) {
        const FrameShape shape = shapeOf(frame, format);
        callback->onNewImage(texturePath.c_str(), frame.key.c_str(), shape.rect, shape.offset, shape.originalSize,
                             shape.rotated);
    }
}

void PlistImageReader::readPlistImage(const char* packPath, CallbackBase* callback, Ref* object) {
    // The format plays no part here, as no frame is read.
    if (const std::optional<Property> pack = readPropertyList(packPath)) {
        callback->onNewTexture(texturePathOf(*pack, packPath).c_str(), object);
    }
}

// The object handed through is of no use to this callback, which files the texture by its path
// alone.
void LoadPlistCallback::onNewTexture(const char* texturePath, Ref* /*object*/) {
    resources_->addTexture(texturePath);
}

void LoadPlistCallback::onNewImage(const char* texturePath, const char* frameName, Rect rect, Vec2 offset,
                                   Size originalSize, bool rotated) {
    resources_->addImage(texturePath, frameName, rect, offset, originalSize, rotated);
}

}  // namespace lanehold
