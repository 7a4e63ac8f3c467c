/*
 * Walks the configuration tables and hands each skeleton and atlas path to the resource manager.
 * Enemy avatars and buildings are visited through function objects, bullets and effects through
 * lambdas. The four loaders share no state here and do not depend on each other's order, but the
 * configuration has to be filled before they run.
 */
#include "game/core/LoadResource.h"

#include "game/config/AttachEffect.h"
#include "game/config/BulletConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/ForEachFunBase.h"
#include "game/config/NpcAvatarConfig.h"
#include "game/config/TrapConfig.h"
#include "game/core/ResourceManager.h"

namespace lanehold {
namespace {

void load(const std::string& jsonPath, const std::string& atlasPath) {
    ResourceManager::shared()->loadSkeletonData(jsonPath, atlasPath);
}

/// Loads the skeleton of every enemy avatar.
struct NpcAvatarLoader final : ForEachFunBase<NpcAvatarConfig> {
    bool operator()(NpcAvatarConfig* avatar) override {
        load(avatar->file, avatar->resource);
        return false;
    }
};

/// Loads the skeleton of every building in use, and of the effects that ride on it.
struct TrapAvatarLoader final : ForEachFunBase<TrapConfig> {
    bool operator()(TrapConfig* trap) override {
        if (!trap->bEnable) return false;
        // The building's own skeleton is loaded whether or not it has an effect.
        load(trap->spriteInfo.file, trap->spriteInfo.resource);
        // An effect counts here only if it names a bone to ride on. The walk over all attach
        // effects goes by the skeleton path instead, so it can cover effects that this test passes
        // over.
        if (const AttachEffect* effect = trap->attachEffect; effect && !effect->attachment.bone.empty()) {
            load(effect->attachment.json, effect->attachment.atlas);
        }
        return false;
    }
};

}  // namespace

void LoadResource::loadNpcAvatar() {
    // Lives on the stack, so the pointer to it is good only for the length of this walk.
    NpcAvatarLoader loader;
    ConfigManager::shared()->forEachNpcAvatar(&loader);
}

void LoadResource::loadTrapAvatar() {
    TrapAvatarLoader loader;
    ConfigManager::shared()->forEachTrapConfig(&loader);
}

void LoadResource::loadAllBulletAvatar() {
    ConfigManager::shared()->forEachBulletConfig([](const BulletConfig* bullet) {
        // An empty path means that the bullet has no skeleton to load.
        if (!bullet->json.empty()) load(bullet->json, bullet->atlas);
    });
}

void LoadResource::loadAllVisualEffectAvatar() {
    ConfigManager::shared()->forEachAttachEffect([](const AttachEffect* effect) {
        if (!effect->attachment.json.empty()) load(effect->attachment.json, effect->attachment.atlas);
    });
}

}  // namespace lanehold
