#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/config/AnimType.h"
#include "game/config/ConfigRecord.h"

namespace lanehold {

class CElement;

/// The look of a unit or a strong point.
class NpcAvatarConfig : public ConfigRecord<NpcAvatarConfig> {
public:
    /// A slot that shows one of several attachments, drawn anew for every unit.
    struct RandomAttachment {
        std::string slot;
        std::vector<std::string> attachments;
    };

    /// Scale and speed of an avatar that no file has filled.
    static constexpr float kUnfilled = 1.22222f;

    std::string file;      ///< The skeleton data.
    std::string resource;  ///< Its atlas.
    float scale = kUnfilled;
    std::vector<std::string> skins;
    std::vector<RandomAttachment> randomAttachments;
    std::array<std::string, kAnimTypeCount> animates;  ///< By `indexOf(AnimType)`.
    float speed = kUnfilled;
    float shadowOffset = 0;
};

/// Fills the avatar from the globals of its file; a null root leaves it untouched.
void loadAvatarConfig(const CElement* root, NpcAvatarConfig* config);

}  // namespace lanehold
