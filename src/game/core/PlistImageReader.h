#pragma once

#include "engine/base/Geometry.h"

namespace lanehold {

class Ref;
class ResourceManager;

/// Reads sprite-sheet packs: property lists that describe the pictures inside one texture.
/// A pack that cannot be read is logged and reports nothing.
class PlistImageReader {
public:
    /// What the reader tells about each page and each picture of a pack.
    class CallbackBase {
    public:
        virtual void onNewTexture(const char* texturePath, Ref* object) = 0;
        virtual void onNewImage(const char* texturePath, const char* frameName, Rect rect, Vec2 offset,
                                Size originalSize, bool rotated) = 0;

    protected:
        ~CallbackBase() = default;
    };

    /// Reports the pack's texture, then each of its pictures.
    static void initResoureceMangager(const char* packPath, CallbackBase* callback);
    /// Reports the texture only, handing `object` through.
    static void readPlistImage(const char* packPath, CallbackBase* callback, Ref* object);
};

/// Files what a pack holds in a resource manager.
class LoadPlistCallback final : public PlistImageReader::CallbackBase {
public:
    explicit LoadPlistCallback(ResourceManager* resources) : resources_(resources) {}

    void onNewTexture(const char* texturePath, Ref* object) override;
    void onNewImage(const char* texturePath, const char* frameName, Rect rect, Vec2 offset, Size originalSize,
                    bool rotated) override;

private:
    ResourceManager* resources_ = nullptr;
};

}  // namespace lanehold
