/*
 * Loads one hit effect from a Lua file and preloads its skeleton, so that the animation is ready
 * before the first hit.
 */
#include "game/config/HitEffectConfig.h"

#include "game/config/LuaFields.h"
#include "game/core/ResourceManager.h"

namespace lanehold {

HitEffectConfig* loadHitEffectConfig(const std::string& path) {
    if (path.empty()) return nullptr;
    // Kept in a named variable because the table found in it is read field by field further down.
    const LuaFile file(path);
    const CElement* table = file.global("effect");
    if (!table) return nullptr;

    const LuaFields fields(*table);
    HitEffectConfig* effect = HitEffectConfig::create();
    fields.read(effect->json, "json");
    fields.read(effect->atlas, "atlas");
    fields.read(effect->hitAnim, "hitAnim");
    fields.read(effect->hitScale, "hitScale");
    fields.read(effect->hitPosBindingSkeleton, "hitPosBindingSkeleton");
    fields.read(effect->blockAnim, "blockAnim");
    fields.read(effect->blockScale, "blockScale");
    fields.read(effect->blockPosBindingSkeleton, "blockPosBindingSkeleton");
    // Preloading takes both files; with either name empty, the record is still returned, just
    // without a preloaded skeleton.
    if (!effect->json.empty() && !effect->atlas.empty()) {
        ResourceManager::shared()->loadSkeletonData(effect->json, effect->atlas);
    }
    return effect;
}

}  // namespace lanehold
