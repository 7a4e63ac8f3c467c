/*
 * Finds a picture by name among the cached frames, then in the property-list sheet that the name's
 * folder part points to, then as a picture file of its own. Reading a sheet caches its frames
 * together, so later names from it are found at the first step.
 */
#include "engine/render/SpriteFrame.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace lanehold {
namespace {

FrameShape shapeOf(const Property& frame) {
    return {rectFromText(frame["frame"].text), frame["rotated"].asBool(), pointFromText(frame["offset"].text),
            sizeFromText(frame["sourceSize"].text)};
}

}  // namespace

SpriteFrame* SpriteFrame::createWithFile(std::string_view path) {
    Texture* texture = TextureCache::shared().load(path);
    return texture ? create(texture, FrameShape::untrimmed(Rect::at({}, texture->size()))) : nullptr;
}

SpriteFrameCache& SpriteFrameCache::shared() {
    static auto& cache = *new SpriteFrameCache;
    return cache;
}

SpriteFrame* SpriteFrameCache::load(std::string_view name) {
    if (SpriteFrame* known = find(name)) return known;
    if (SpriteFrame* packed = loadFromSheet(name)) return packed;
    return add(std::string(name), SpriteFrame::createWithFile(name));
}

SpriteFrame* SpriteFrameCache::loadFromSheet(std::string_view name) {
    // "texture/InGame.pkg/foundation.png" gives "texture/InGame.pkg". A name without a slash is
    // kept whole, as `substr` then takes everything.
    const std::string sheetName(name.substr(0, name.rfind('/')));
    const std::string sheetPath = sheetName + ".plist";
    if (!files::exists(sheetPath)) return nullptr;
    const std::optional<Property> sheet = readPropertyList(sheetPath);
    if (!sheet) return nullptr;

    const std::string& textureName = (*sheet)["metadata"]["textureFileName"].text;
    // A texture named in the sheet is looked up relative to the sheet; without a name it is the
    // PNG beside it.
    Texture* texture = TextureCache::shared().load(
        textureName.empty() ? sheetName + ".png" : files::pathRelativeToFile(textureName, sheetPath));
    if (!texture) return nullptr;

    for (const Property& frame : (*sheet)["frames"].items) {
        std::string key = sheetName + '/' + frame.key;
        // A key that is already cached keeps its frame.
        if (!find(key)) add(std::move(key), SpriteFrame::create(texture, shapeOf(frame)));
    }
    // Null when the sheet has no such frame, and `load` then tries the name as a file.
    return find(name);
}

}  // namespace lanehold
