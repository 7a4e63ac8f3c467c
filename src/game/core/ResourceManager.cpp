#include "game/core/ResourceManager.h"

#include <cstdio>
#include <initializer_list>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/CharMapLabel.h"
#include "game/core/MemeryPool.h"
#include "game/core/PlistImageReader.h"
#include "game/core/ProfileManager.h"
#include "game/core/SkeletonJson.h"
#include "game/core/Utility.h"
#include "object/VFileSystemEngine.h"

namespace lanehold {
namespace {

constexpr std::string_view kMissingImage = "texture/InGame.pkg/missTexture.png";
constexpr std::string_view kPackMark = ".pkg";
constexpr std::string_view kDigits = "0123456789";

/// The manager's node hooks must be in place before anything reads a skeleton.
[[maybe_unused]] const ResourceManager* const builtAtLoad = ResourceManager::shared();

std::string withForwardSlashes(std::string_view key) {
    return replace(key, "\\", "/");
}

FrameShape shapeOf(const SmallImageInfo& image) {
    return {image.rect, image.rotated, image.offset, image.originalSize};
}

SpriteFrame* createCellFrame(const SmallImageInfo& image, int index, int columns, Size cell) {
    const int column = columns > 0 ? index % columns : 0;
    const int row = columns > 0 ? index / columns : 0;
    FrameShape shape = shapeOf(image);
    const Vec2 origin{cell.width * static_cast<float>(column), cell.height * static_cast<float>(row)};
    shape.rect = getRotateSubRect(image.rect, origin, cell, image.rotated);
    return SpriteFrame::create(image.texture, shape);
}

Atlas* readAtlas(const std::string& path) {
    static const int counter = ProfileManager::instance()->reg("LoadAtlas");
    const ProfileTime timing(counter);
    return Atlas::createWithFile(path);
}

/// The tree lives until the node pool is rewound.
const JsonBinNode* parseSkeletonFile(const std::string& path) {
    static const int counter = ProfileManager::instance()->reg("ParseJsonFile");
    const ProfileTime timing(counter);
    const std::string bytes = VFileSystemEngine().readFile(files::fullPath(path));
    return Json_create(bytes.data(), bytes.size());
}

SkeletonData* buildSkeletonData(SkeletonJson* reader, const JsonBinNode* root) {
    static const int counter = ProfileManager::instance()->reg("CreateSkeleton");
    const ProfileTime timing(counter);
    return SkeletonJson_readSkeletonDataRoot(reader, root);
}

void loadPacks(ResourceManager* resources, std::initializer_list<const char*> packPaths) {
    LoadPlistCallback callback(resources);
    for (const char* path : packPaths) PlistImageReader::initResoureceMangager(path, &callback);
}

}  // namespace

ResourceManager* ResourceManager::shared() {
    static ResourceManager manager;
    return &manager;
}

ResourceManager::ResourceManager() {
    setJsonNewDeleteHook(hookNewJson, hookDeleteJson);
}

void ResourceManager::addTexture(const std::string& texturePath) {
    static const int counter = ProfileManager::instance()->reg("addTexture");
    const ProfileTime timing(counter);
    textures_[texturePath] = TextureCache::shared().load(texturePath);
}

void ResourceManager::addImage(const std::string& texturePath, std::string_view frameName, Rect rect, Vec2 offset,
                               Size originalSize, bool rotated) {
    Texture* texture = TextureCache::shared().find(texturePath);
    const std::size_t mark = texturePath.find(kPackMark);
    if (!texture || mark == std::string::npos) return;

    const std::string key = texturePath.substr(0, mark + kPackMark.size()) + "/" + std::string(frameName);
    images_[withForwardSlashes(key)] = {texture, rect, offset, originalSize, rotated};
}

const SmallImageInfo* ResourceManager::getImage(std::string_view key) const {
    const bool isPlain = key.find('\\') == std::string_view::npos;
    const auto entry = isPlain ? images_.find(key) : images_.find(withForwardSlashes(key));
    return entry == images_.end() ? nullptr : &entry->second;
}

const SmallImageInfo& ResourceManager::imageOrFallback(std::string_view key) const {
    if (const SmallImageInfo* image = getImage(key)) return *image;
    std::printf("\n miss texture:  %s \n", std::string(key).c_str());

    static const SmallImageInfo blank;
    return key == kMissingImage ? blank : imageOrFallback(kMissingImage);
}

SpriteFrame* ResourceManager::createSpriteFrameByImagePath(std::string_view key) const {
    const SmallImageInfo& image = imageOrFallback(key);
    return SpriteFrame::create(image.texture, shapeOf(image));
}

Sprite* ResourceManager::createSpriteByImagePath(std::string_view key) const {
    return Sprite::createWithFrame(createSpriteFrameByImagePath(key));
}

void ResourceManager::updateSpriteTextureByImagePath(Sprite* sprite, std::string_view key) const {
    if (!sprite) return;
    const SmallImageInfo& image = imageOrFallback(key);
    sprite->setPicture(image.texture, {image.rect, image.rotated, {}, image.originalSize});
}

Texture* ResourceManager::getNoMergeImage(std::string_view texturePath) const {
    const auto entry = textures_.find(texturePath);
    return entry == textures_.end() ? nullptr : entry->second.get();
}

void ResourceManager::updateSpriteTextureByNoMergeImagePath(Sprite* sprite, std::string_view texturePath) const {
    if (!sprite) return;
    if (Texture* texture = getNoMergeImage(texturePath)) {
        sprite->setTexture(texture);
        return;
    }
    std::printf("\n miss no merge texture:  %s \n", std::string(texturePath).c_str());
    updateSpriteTextureByImagePath(sprite, kMissingImage);
}

Sprite* ResourceManager::createSpriteByFrame(std::string_view key, int index, int columns, float cellWidth,
                                             float cellHeight) const {
    constexpr float kCellScale = 2;
    Sprite* sprite =
        Sprite::createWithFrame(createCellFrame(imageOrFallback(key), index, columns, {cellWidth, cellHeight}));
    sprite->setScale(kCellScale);
    return sprite;
}

FrameAnimation ResourceManager::createFrameAnim(std::string_view key, std::span<const int> frameIndices, int columns,
                                                float cellWidth, float cellHeight, float delay) const {
    const SmallImageInfo& image = imageOrFallback(key);
    FrameAnimation animation{{}, delay};
    for (const int index : frameIndices) {
        animation.frames.emplace_back(createCellFrame(image, index, columns, {cellWidth, cellHeight}));
    }
    return animation;
}

CharMapLabel* ResourceManager::createNumLabel() const {
    constexpr Size kDigitCell{25, 28};
    return CharMapLabel::create(kDigits, "texture/InGame.pkg/num.png", kDigitCell, '0');
}

void ResourceManager::preloadBMFont() const {
    static const int counter = ProfileManager::instance()->reg("preloadBMFont");
    const ProfileTime timing(counter);
    for (const char* font : {"fonts/cuyuan.fnt", "fonts/DFPHAIBAOW12-GB.fnt"}) BitmapLabel::create(kDigits, font);
}

bool ResourceManager::loadSkeletonData(const std::string& jsonPath, const std::string& atlasPath) {
    if (getSkeletonData(jsonPath, false)) return true;
    Atlas* atlas = readAtlas(atlasPath);
    if (!atlas) return false;
    atlases_.emplace_back(atlas);

    const auto reader = SkeletonJson_create(atlas);
    SkeletonData* data = buildSkeletonData(reader.get(), parseSkeletonFile(jsonPath));
    memeryPool.clear();

    if (!softAssert(data, reader->error.empty() ? "Error reading skeleton data." : reader->error)) {
        logLine("load skeleton error:%s", jsonPath.c_str());
    }
    skeletons_[jsonPath] = data;
    return data;
}

SkeletonData* ResourceManager::getSkeletonData(std::string_view jsonPath, bool logMissing) const {
    if (const auto entry = skeletons_.find(jsonPath); entry != skeletons_.end()) return entry->second;
    if (logMissing) logLine("cannot find json file: %s", std::string(jsonPath).c_str());
    return nullptr;
}

void ResourceManager::releaseAll() {
    images_.clear();
    skeletons_.clear();
    atlases_.clear();
}

Rect getRotateSubRect(Rect rect, Vec2 origin, Size size, bool rotated) {
    if (rotated) return {rect.x + origin.y, rect.y + origin.x, size.height, size.width};
    return Rect::at(rect.origin() + origin, size);
}

void loadAllResource(ResourceManager* resources, Ref* /*target*/) {
    loadPacks(resources, {"texture/InGame.pkg.plist", "texture/Traps.pkg.plist", "texture/DropOutItem.pkg.plist",
                          "texture/pause.pkg.plist", "texture/Lobby.pkg.plist", "texture/LevelUp.pkg.plist",
                          "texture/LevelUp2.pkg.plist", "texture/Monster.pkg.plist", "texture/GameResult.pkg.plist",
                          "texture/talk.pkg.plist"});
}

void loadResourceByPath(ResourceManager* resources, const char* packPath) {
    loadPacks(resources, {packPath});
}

void initResourceManagerImageInfos(ResourceManager* resources) {
    loadPacks(resources, {"texture/InGame.pkg.plist", "texture/DropOutItem.pkg.plist", "texture/pause.pkg.plist",
                          "texture/Monster.pkg.plist", "texture/GameResult.pkg.plist"});
}

}  // namespace lanehold
