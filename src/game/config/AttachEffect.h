#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// The parts that an `AttachEffect` can have.
enum TrapEffectFlag : int {
    TEF_None = 0,
    TEF_Speed = 0x1,
    TEF_Cage = 0x2,
    TEF_Wall = 0x4,
    TEF_Hole = 0x8,
    TEF_Poison = 0x10,
    TEF_Direction = 0x20,
    TEF_Money = 0x40,
    TEF_Career = 0x80,
    TEF_Attachment = 0x100,
    TEF_Colour = 0x200,
    TEF_Hide = 0x400,
    TEF_Scale = 0x800,
    TEF_HitScale = 0x1000,
    TEF_BetrayTeam = 0x2000,
    TEF_AddHp = 0x4000,
};

/// A status effect that lingers on a unit. A part counts only when its flag is set.
class AttachEffect : public ConfigRecord<AttachEffect> {
public:
    /// Damage dealt again and again after a wait.
    struct Poison {
        float waitTime = 0;
        float loopTime = 0;
        float hitScale = 0;  ///< Each tick deals this much of the source's damage.
    };

    /// Random turns of the walking direction.
    struct Direction {
        float waitTime = 0;
        float loopTimeMin = 0;
        float loopTimeMax = 0;
    };

    /// Gold, again and again after a wait. Read, but no effect pays it out.
    struct Money {
        float waitTime = 0;
        int moneyMin = 0;
        int moneyMax = 0;
        float loopTime = 0;
    };

    /// A skeleton that rides on a bone of the unit.
    struct Attachment {
        std::string bone;
        std::string json;
        std::string atlas;
        std::string skin;
        std::string animation;
    };

    /// Health given back again and again.
    struct AddHp {
        float loopTime = 0;
        float addVal = 0;
    };

    void addFlag(TrapEffectFlag bit) { flags |= bit; }
    /// Whether any of the `TrapEffectFlag` bits is set.
    bool hasFlag(int bits) const { return (flags & bits) != 0; }

    std::string name;
    int flags = TEF_None;
    float speed = 0;  ///< Factor on the walking speed.
    Rect cage;
    Rect wall;
    Rect hole;
    Poison poison;
    Direction direction;
    Money money;
    int career = 0;
    Attachment attachment;
    Color3 colour = kWhite;
    bool bHide = false;
    float duration = 0;
    float scale = 1;
    float hitScale = 1;        ///< Factor on the damage that the unit deals.
    bool bBetrayTeam = false;  ///< The cell's value; the turning follows the flag alone.
    AddHp addhp;
};

AttachEffect* loadAttachEffect(const CSVTable& table, int row);

}  // namespace lanehold
