/*
 * Fills an avatar record from the globals of its Lua file. `loadAvatarConfig` reads the plain
 * values itself and passes the two nested tables, random attachments and animation names, to
 * helpers that run only when their table is present.
 */
#include "game/config/NpcAvatarConfig.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "game/config/LuaFields.h"

namespace lanehold {

namespace {

/// By `AnimType`. Death has no key of its own: it is the serious fall.
constexpr std::array<std::string_view, kAnimTypeCount> kAnimationKeys = {
    "",
    "stand",
    "walk",
    "run",
    "jump",
    "injuryMinor",
    "injurySerious",
    "retreat",
    "fallSerious_down",
    "fallSerious_getUp",
    "fallMinor_down",
    "fallMinor_getUp",
    "dizzy",
    "electricShock",
    "electricEnd",
    "burningBlack",
    "freezeSerious",
    "cheer",
    "castStart",
    "casting",
    "castEnd",
    "eyeNormal",
    "attack",
    "fallSerious_down",
    "spawn",
};

void loadRandomAttachments(const CElement& list, NpcAvatarConfig& avatar) {
    // Sizes the list by the number of keys, then looks the entries up as "1", "2" and so on. The
    // keys must run without gaps: with 1 and 3, two choices are made, the second stays blank and 3
    // is not read.
    avatar.randomAttachments.assign(list.getElementMap().size(), {});
    int position = 1;
    for (NpcAvatarConfig::RandomAttachment& choice : avatar.randomAttachments) {
        const CElement* entry = list.getElement(std::to_string(position++));
        if (!entry) continue;
        const LuaFields fields(*entry);
        fields.read(choice.slot, "slot");
        fields.read(choice.attachments, "attachments");
    }
}

/// An animation that the file does not rename is called like its key.
void loadNpcAnimates(const LuaFields& names, NpcAvatarConfig& avatar) {
    // The index ties each key to its `AnimType`, so both orders must match. The key
    // `fallSerious_down` occurs twice, so one rename in the file changes both entries.
    for (std::size_t type = 0; type < kAnimTypeCount; ++type) {
        names.read(avatar.animates[type], kAnimationKeys[type], std::string(kAnimationKeys[type]));
    }
}

}  // namespace

void loadAvatarConfig(const CElement* root, NpcAvatarConfig* config) {
    if (!root) return;
    const LuaFields fields(*root);
    fields.read(config->file, "file");
    fields.read(config->resource, "resource");
    fields.read(config->scale, "scale");
    fields.read(config->speed, "speed");
    fields.read(config->shadowOffset, "shadowOffset");
    fields.read(config->skins, "skins");
    if (const CElement* list = fields.child("randomAttachments")) loadRandomAttachments(*list, *config);
    if (const CElement* names = fields.child("animates")) loadNpcAnimates(LuaFields(*names), *config);
}

}  // namespace lanehold
