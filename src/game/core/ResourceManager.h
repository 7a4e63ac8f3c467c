#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"

namespace lanehold {

class Atlas;
class CharMapLabel;
class SkeletonData;
class Sprite;
class SpriteFrame;
class Texture;
struct FrameAnimation;

/// One picture of a sprite-sheet pack.
struct SmallImageInfo {
    ObjRef<Texture> texture;
    Rect rect;
    /// Of the trimmed picture's centre from the centre of the untrimmed one.
    Vec2 offset;
    Size originalSize;
    bool rotated = false;
};

/// The game's one source of pictures and skeleton data.
///
/// A picture's key is "texture/<Pack>.pkg/<frame>"; loose files have none. An unknown key is reported on standard
/// output and answered with the missing-image picture, or with a blank when that is missing too: never with null.
class ResourceManager {
public:
    static ResourceManager* shared();
    /// The game's is `shared()`; a screen may keep one of its own, apart from it.
    ResourceManager();

    void addTexture(const std::string& texturePath);
    /// Ignored unless the texture is loaded and its path contains ".pkg". A later image replaces one of the same key.
    void addImage(const std::string& texturePath, std::string_view frameName, Rect rect, Vec2 offset, Size originalSize,
                  bool rotated);
    /// Null for an unknown key.
    const SmallImageInfo* getImage(std::string_view key) const;

    SpriteFrame* createSpriteFrameByImagePath(std::string_view key) const;
    Sprite* createSpriteByImagePath(std::string_view key) const;
    /// Skips a null sprite. The picture's trim offset is not applied.
    void updateSpriteTextureByImagePath(Sprite* sprite, std::string_view key) const;

    /// A pack's whole texture, or null.
    Texture* getNoMergeImage(std::string_view texturePath) const;
    void updateSpriteTextureByNoMergeImagePath(Sprite* sprite, std::string_view texturePath) const;

    /// One cell of a picture that is a grid, at twice its size.
    Sprite* createSpriteByFrame(std::string_view key, int index, int columns, float cellWidth, float cellHeight) const;
    FrameAnimation createFrameAnim(std::string_view key, std::span<const int> frameIndices, int columns,
                                   float cellWidth, float cellHeight, float delay) const;
    CharMapLabel* createNumLabel() const;
    void preloadBMFont() const;

    /// Whether the data is cached afterwards. A file is read once, unless reading it failed.
    bool loadSkeletonData(const std::string& jsonPath, const std::string& atlasPath);
    /// Loads nothing. `logMissing` reports a path that was never tried.
    SkeletonData* getSkeletonData(std::string_view jsonPath, bool logMissing) const;

    /// Forgets the images, skeleton data and atlases. The textures stay.
    void releaseAll();

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    const SmallImageInfo& imageOrFallback(std::string_view key) const;

    ByName<SmallImageInfo> images_;
    ByName<ObjRef<Texture>> textures_;
    ByName<ObjRef<SkeletonData>> skeletons_;
    std::vector<ObjRef<Atlas>> atlases_;
};

/// Where the part at `origin` of the picture at `rect` lies in the texture.
Rect getRotateSubRect(Rect rect, Vec2 origin, Size size, bool rotated);

/// Reads every pack of the game. `target` is not used.
void loadAllResource(ResourceManager* resources, Ref* target);
void loadResourceByPath(ResourceManager* resources, const char* packPath);
/// Reads only the packs of the battle and its pause and result screens.
void initResourceManagerImageInfos(ResourceManager* resources);

}  // namespace lanehold
