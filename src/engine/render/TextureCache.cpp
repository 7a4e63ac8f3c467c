/*
 * Loads pictures through the Director's renderer and keeps them by full path. `load` looks in the
 * cache first and reads the file only on a miss, preferring a double-density version when one
 * exists.
 */
#include "engine/render/TextureCache.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace lanehold {
namespace {

std::string doubleDensityName(std::string_view path) {
    std::string name(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.insert(dot, "@2x");
}

Texture* readTexture(std::string_view path) {
    Renderer* renderer = Director::shared().renderer();
    // Without a renderer nothing can be decoded, and `load` logs this like an unreadable file.
    if (!renderer) return nullptr;

    const std::string denseName = doubleDensityName(path);
    const bool isDense = denseName != path && files::exists(denseName);
    const std::optional<std::string> bytes = files::read(isDense ? denseName : path);
    if (!bytes) return nullptr;
    // At density 2 a picture 200 pixels wide measures 100 points, so layouts need not know which
    // file was read. The path kept is the one asked for, without "@2x".
    return Texture::create(renderer->decodePicture(*bytes), isDense ? 2.0f : 1.0f, std::string(path));
}

}  // namespace

TextureCache& TextureCache::shared() {
    static auto& cache = *new TextureCache;
    return cache;
}

Texture* TextureCache::load(std::string_view path) {
    if (Texture* known = find(path)) return known;
    Texture* texture = textures_.add(files::fullPath(path), readTexture(path));
    if (!texture) logLine("cannot read the picture \"%s\"", std::string(path).c_str());
    return texture;
}

void TextureCache::remove(std::string_view path) {
    textures_.remove(files::fullPath(path));
}

Texture* TextureCache::find(std::string_view path) const {
    return textures_.find(files::fullPath(path));
}

}  // namespace lanehold
