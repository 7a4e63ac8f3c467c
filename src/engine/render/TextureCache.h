#pragma once

#include <string_view>

#include "engine/base/Cache.h"
#include "engine/render/Texture.h"

namespace lanehold {

/// Pictures by their full path, so that every spelling of a path gives the same texture.
class TextureCache {
public:
    static TextureCache& shared();

    /// The cached texture, read first if need be. "name@2x.png" answers for "name.png". A picture that cannot be read
    /// gives a log line and null.
    Texture* load(std::string_view path);
    /// Never loads.
    Texture* find(std::string_view path) const;

    const Cache<Texture>::Entries& entries() const { return textures_.entries(); }
    /// The picture lives on while something draws it, and is read again when it is loaded next.
    void remove(std::string_view path);
    void removeUnused() { textures_.removeUnused(); }
    void clear() { textures_.clear(); }

    /// The renderers here never lose their textures.
    bool isReloadingTextures() const { return false; }
    /// Whether compressed pictures arrive premultiplied. All others are premultiplied as they are read.
    void setPvrPremultiplied(bool premultiplied) { pvrPremultiplied_ = premultiplied; }
    bool isPvrPremultiplied() const { return pvrPremultiplied_; }

private:
    Cache<Texture> textures_;
    bool pvrPremultiplied_ = false;
};

}  // namespace lanehold
