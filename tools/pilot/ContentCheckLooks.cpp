/*
 * Opens the skeletons that tables, avatars and Lua files name, and reports clips, skins, bones and
 * sounds that they ask for and do not find. Everything goes through loadSkeleton, which keeps each
 * result, failures too, in skeletons_. Order matters in two places. Hit effect files must be
 * checked before checkUnits, since they add to the bones that it then looks for in every unit.
 * checkSkeletonSounds must come after the other checks, since it reads the events of whatever
 * skeletons have been loaded by then.
 */
#include <array>

#include "engine/io/FileUtils.h"
#include "game/config/AnimType.h"
#include "game/config/BulletConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/NpcAvatarConfig.h"
#include "game/config/TableFiles.h"
#include "game/config/TableRow.h"
#include "game/core/CLConfig.h"
#include "game/core/ResourceManager.h"
#include "pilot/ContentCheck.h"

namespace lanehold {
namespace {

/// Every unit plays these; death plays the serious fall.
constexpr std::array kEveryUnitPlays{
    AnimType::Stand,         AnimType::Walk,           AnimType::Attack,          AnimType::InjuryMinor,
    AnimType::FallMinorDown, AnimType::FallMinorGetUp, AnimType::FallSeriousDown, AnimType::FallSeriousGetUp};
// Looked for only in units that have a skill.
constexpr std::array kCasterPlays{AnimType::CastStart, AnimType::Casting, AnimType::CastEnd};

// Each of these is optional: checkTraps looks up only the cells that are filled.
constexpr std::array kTrapClipColumns{"animates.inactive", "animates.injury", "animates.broken",    "animates.hit",
                                      "animates.cooldown", "animates.ready",  "animates.operating", "animates.active"};

/// "name@track" names a clip for a track of its own.
std::string clipName(const std::string& cell) {
    // "fire@2" gives "fire". Without an "@", find answers npos and substr keeps the whole cell.
    return cell.substr(0, cell.find('@'));
}

// Replaces the first match only, and hands the text back unchanged when there is none: "lv{1}"
// with "2" gives "lv2", while "lv" stays "lv".
std::string replaced(std::string text, std::string_view pattern, std::string_view by) {
    if (const auto at = text.find(pattern); at != std::string::npos) text.replace(at, pattern.size(), by);
    return text;
}

}  // namespace

// The data path alone is the key: once a skeleton is known, a later call gets the same data
// whatever atlas it names.
SkeletonData* ContentCheck::loadSkeleton(std::string_view file, int line, const std::string& json, std::string atlas) {
    if (const auto known = skeletons_.find(json); known != skeletons_.end()) return known->second;
    // "a/b.json" is paired with "a/b.atlas".
    if (atlas.empty()) atlas = replaced(json, ".json", ".atlas");
    ResourceManager& resources = *ResourceManager::shared();
    SkeletonData* data = resources.loadSkeletonData(json, atlas) ? resources.getSkeletonData(json, false) : nullptr;
    if (!data) report(file, line, "cannot read the skeleton " + json + " with " + atlas);
    // A null is stored as well, so a broken skeleton is tried and reported once, at the first
    // place that names it. Later callers get the null without a report and must test for it.
    skeletons_[json] = data;
    return data;
}

void ContentCheck::checkClip(std::string_view file, int line, const SkeletonData& data, const std::string& json,
                             const std::string& clip) {
    // An empty name is looked up like any other, so callers whose clip is optional test for that
    // first.
    if (!data.findClip(clip)) report(file, line, json + " has no animation " + clip);
}

void ContentCheck::checkAvatar(std::string_view file, int line, const std::string& avatar) {
    // Many rows may share an avatar. The first one to name it does the work, and an avatar that
    // was not loaded is reported at that row alone.
    if (!checkedFiles_.insert(avatar).second) return;
    const NpcAvatarConfig* look = ConfigManager::shared()->getNpcAvatarConfig(avatar);
    if (!look) return report(file, line, "the avatar " + avatar + " was not loaded");
    if (look->scale == NpcAvatarConfig::kUnfilled || look->scale == 0)
        report(avatar, 0, "no scale: the unit would be invisible");
    // Stand answers for the whole table: when it is empty, the look is reported even if other
    // clips are filled.
    if (look->animates[indexOf(AnimType::Stand)].empty()) report(avatar, 0, "no animates table: nothing would play");
    SkeletonData* data = loadSkeleton(avatar, 0, look->file, look->resource);
    if (!data) return;
    for (const std::string& skin : look->skins) {
        if (!data->findSkin(skin)) report(avatar, 0, look->file + " has no skin " + skin);
    }
}

// Bones and clips are gathered in one pass. A row may name a bone without a skeleton; its bone
// still counts for every unit.
void ContentCheck::checkStatusEffectLooks() {
    const std::string file = "hitEffect/hitEffect.csv";
    const CSVTable table = openTable(file);
    forEachRow(
        table,
        [&](const TableRow& row) {
            if (row.has("effect.attachment.bone")) hitBones_.insert(row.text("effect.attachment.bone"));
            // The pointer stays null both for a row without a skeleton and for one that cannot be
            // read, and the clip is then not looked up.
            if (SkeletonData* data = row.has("effect.attachment.json")
                                         ? loadSkeleton(file, lineOf(row.number()), row.text("effect.attachment.json"))
                                         : nullptr)
                checkClip(file, lineOf(row.number()), *data, row.text("effect.attachment.json"),
                          row.text("effect.attachment.animation"));
        },
        4);
}

void ContentCheck::checkUnits() {
    // Must come before the loop, which tests each unit against the full set of bones.
    checkStatusEffectLooks();
    const std::string file = "monster/monster.csv";
    const CSVTable table = openTable(file);
    forEachRow(table, [&](const TableRow& row) {
        // Rows without a name, or with one that starts with "#", are not treated as units.
        if (!row.has("name") || row.text("name").starts_with('#')) return;
        const NpcAvatarConfig* look = ConfigManager::shared()->getNpcAvatarConfig(row.text("avatar"));
        SkeletonData* data = look ? loadSkeleton(file, lineOf(row.number()), look->file, look->resource) : nullptr;
        if (!data) return;
        // checkAvatar notes the bare avatar name in the same set. The prefix keeps the two apart;
        // without it, an avatar that had been through checkAvatar would never have its clips
        // looked up here.
        if (checkedFiles_.insert("clips of " + row.text("avatar")).second) {
            for (const AnimType type : kEveryUnitPlays) {
                const std::string& name = look->animates[indexOf(type)];
                // An avatar may leave a clip empty; only a name that is given must exist.
                if (!name.empty()) checkClip(row.text("avatar"), 0, *data, look->file, name);
            }
        }
        // Done for each unit and not once per avatar, so every row whose skeleton lacks a bone is
        // reported at its own line.
        for (const std::string& bone : hitBones_) {
            // findBone answers an index, so 0 is a bone that was found and only a negative number
            // means none.
            if (data->findBone(bone) < 0) report(file, lineOf(row.number()), look->file + " has no bone " + bone);
        }
        if (row.has("bulletName") && data->findBone("bullet") < 0)
            report(file, lineOf(row.number()), look->file + " has no bone bullet: the unit would never fire");
        // Any one of the three skill cells makes the unit a caster. These clips are reported at
        // the unit's row, since another unit with the same avatar may have no skill.
        if (row.has("skill") || row.has("skill2") || row.has("skill3")) {
            for (const AnimType type : kCasterPlays) {
                const std::string& name = look->animates[indexOf(type)];
                if (!name.empty()) checkClip(file, lineOf(row.number()), *data, look->file, name);
            }
        }
    });
}

void ContentCheck::checkTraps() {
    const std::string file = "traps/traps.csv";
    const CSVTable table = openTable(file);
    forEachRow(
        table,
        [&](const TableRow& row) {
            if (!row.has("name") || row.text("name").starts_with('#') || !row.has("spriteInfo.file")) return;
            const int line = lineOf(row.number());
            const std::string& json = row.text("spriteInfo.file");
            // An empty resource cell falls back to the atlas beside the data.
            SkeletonData* data = loadSkeleton(file, line, json, row.text("spriteInfo.resource"));
            if (!data) return;
            for (const char* column : kTrapClipColumns) {
                if (row.has(column)) checkClip(file, line, *data, json, clipName(row.text(column)));
            }
            // A stronghold shows its damage by skins 1 to 3, a manual building its charge from 0.
            const bool isStronghold = row.has("animates.broken");
            // A skin of "lv{1}" must exist as lv1, lv2 and lv3 for a stronghold, and as lv0 for a
            // manual building. The "0" is repeated because both arms of the conditional need the
            // same array type. A name without "{1}" is looked up as it stands.
            for (const char* stage : isStronghold ? std::array{"1", "2", "3"} : std::array{"0", "0", "0"}) {
                const std::string skin = replaced(row.text("spriteInfo.skin"), "{1}", stage);
                if (!skin.empty() && !data->findSkin(skin)) report(file, line, json + " has no skin " + skin);
                const std::string state = replaced(row.text("spriteInfo.stateAnim"), "{1}", stage);
                if (!state.empty()) checkClip(file, line, *data, json, state);
            }
            if (row.has("hitInfo.bullet.name") && data->findBone("bullet") < 0)
                report(file, line, json + " has no bone bullet: the building would never fire");
            // Either capacity cell is enough to require the bone.
            if ((row.has("barrack.capacity") || row.has("goldmine.capacity")) && data->findBone("ui") < 0)
                report(file, line, json + " has no bone ui");
        },
        4);
}

// The level-up screen poses each row's skeleton; buildings and resources wear "lv1" unless the row says otherwise.
void ContentCheck::checkUpgradeLooks() {
    for (const char* file : {"monster/monsterUpgrade.csv", "traps/trapUpgradeCfg.csv",
                             "battleResource/battleResourceLimit.csv", "battleResource/battleResourceSpeed.csv"}) {
        const CSVTable table = openTable(file);
        forEachRow(table, [&](const TableRow& row) {
            // A row without a skeleton is skipped whole, its clip and skin included.
            const std::string& json = row.text("jsonPath");
            SkeletonData* data = json.empty() ? nullptr : loadSkeleton(file, lineOf(row.number()), json);
            if (!data) return;
            if (row.has("animName")) checkClip(file, lineOf(row.number()), *data, json, row.text("animName"));
            // The fallback is the same for all four tables, so a monster row without a skinName
            // needs "lv1" too.
            const std::string skin = row.has("skinName") ? row.text("skinName") : "lv1";
            if (!data->findSkin(skin)) report(file, lineOf(row.number()), json + " has no skin " + skin);
        });
    }
}

// A site is shown walking while open, attacking while it takes a unit in, and standing when full.
void ContentCheck::checkSiteLooks() {
    const std::string file = "level/strongPoint.csv";
    const CSVTable table = openTable(file);
    forEachRow(table, [&](const TableRow& row) {
        const NpcAvatarConfig* look = ConfigManager::shared()->getNpcAvatarConfig(row.text("avatar"));
        SkeletonData* data = look ? loadSkeleton(file, lineOf(row.number()), look->file, look->resource) : nullptr;
        if (!data) return;
        // No test for empty names here, unlike for units: a site must fill all three clips.
        for (const AnimType type : {AnimType::Walk, AnimType::Attack, AnimType::Stand})
            checkClip(row.text("avatar"), 0, *data, look->file, look->animates[indexOf(type)]);
    });
}

void ContentCheck::checkBullets() {
    const std::string file = "bullets/bullet.csv";
    const CSVTable table = openTable(file);
    forEachRow(table, [&](const TableRow& row) {
        const BulletConfig* bullet = ConfigManager::shared()->getBulletConfig(row.text("name"));
        // A bullet without a skeleton has no clips to look up.
        if (!bullet || bullet->json.empty()) return;
        SkeletonData* data = loadSkeleton(file, lineOf(row.number()), bullet->json, bullet->atlas);
        if (!data) return;
        constexpr float kExploding = 0.001f;
        // The range must exceed the small threshold to count: at 0 the bullet needs "miss", at 50
        // it needs "stop" and "explode" instead.
        const bool explodes = bullet->explodeRange > kExploding;
        // The second "normal" only fills the array to four, so that both arms have the same type.
        for (const char* clip : explodes ? std::array{"normal", "hit", "stop", "explode"}
                                         : std::array{"normal", "hit", "miss", "normal"}) {
            checkClip(file, lineOf(row.number()), *data, bullet->json, clip);
        }
    });
}

void ContentCheck::checkHitEffectFile(std::string_view file, int line, const std::string& path) {
    // Several rows may name the same file; its problems are reported once.
    if (!checkedFiles_.insert(path).second) return;
    CLConfig lua;
    const CElement* effect = lua.loadLFile(files::fullPath(path))->getElement("effect");
    if (!effect) return report(file, line, path + " sets no effect");
    const std::string json = effect->getStringElementDefalut("json", "");
    SkeletonData* data = loadSkeleton(path, 0, json, effect->getStringElementDefalut("atlas", ""));
    // Each part is a prefix of its keys: "hit" reads hitAnim, hitScale and hitPosBindingSkeleton,
    // and "block" does likewise.
    for (const char* part : {"hit", "block"}) {
        const std::string key(part);
        const std::string clip = effect->getStringElementDefalut(key + "Anim", "");
        if (data && !clip.empty()) checkClip(path, 0, *data, json, clip);
        // The default is 0, so a missing scale is reported just like one written as 0. This and
        // the bone below do not depend on the skeleton having loaded.
        if (effect->getDoubleElementDefault(key + "Scale", 0) == 0) report(path, 0, key + "Scale is 0: invisible");
        const std::string bone = effect->getStringElementDefalut(key + "PosBindingSkeleton", "");
        // Only collected here; whether units have the bone is tested in checkUnits.
        if (!bone.empty()) hitBones_.insert(bone);
    }
}

/// Skill files name the skeletons of what they show in tables of their own.
void ContentCheck::checkEffectsOfSkill(const std::string& file, const CElement& element) {
    // A table without "json" shows nothing itself, but the tables inside it are still searched,
    // however deep they lie.
    const std::string json = element.getStringElementDefalut("json", "");
    if (!json.empty()) {
        SkeletonData* data = loadSkeleton(file, 0, json, element.getStringElementDefalut("atlas", ""));
        const std::string clip = element.getStringElementDefalut("startAnimation", "");
        if (data && !clip.empty()) checkClip(file, 0, *data, json, clip);
    }
    for (const auto& [key, child] : element.getElementMap()) {
        if (child->getType() == ET_Table) checkEffectsOfSkill(file, *child);
    }
}

void ContentCheck::checkSkeletonSounds() {
    // Loaded before the loop so that the sounds of this skeleton are checked with the rest.
    if (SkeletonData* death = loadSkeleton("VE/goToHeaven/goToHeaven.json", 0, "VE/goToHeaven/goToHeaven.json"))
        checkClip("VE/goToHeaven/goToHeaven.json", 0, *death, "VE/goToHeaven/goToHeaven.json", "show");

    constexpr std::string_view kSoundKey = "sound:";
    for (const auto& [json, data] : skeletons_) {
        // Failed loads are kept as null and have already been reported.
        if (!data) continue;
        for (const SkeletonEvent& event : data->events) {
            if (!event.name.starts_with(kSoundKey)) continue;
            // The event "sound:boom" asks for the sound "boom"; events without the prefix are
            // ignored.
            const std::string sound = event.name.substr(kSoundKey.size());
            if (!ConfigManager::shared()->getSoundConfig(sound)) report(json, 0, "no sound " + sound);
        }
    }
}

}  // namespace lanehold
