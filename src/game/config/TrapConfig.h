#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"
#include "game/config/BulletConfig.h"
#include "game/config/ConfigRecord.h"
#include "game/config/HitEffectConfig.h"
#include "game/config/TrapAnimation.h"

namespace lanehold {

class AttachEffect;
class CSVTable;

/// One building at one level: a trap, a camp or a temporary trap. Its kind follows from which groups are enabled.
/// Rectangles and ranges are relative to the trap and are never mirrored.
class TrapConfig : public ConfigRecord<TrapConfig> {
public:
    /// The building's skeleton: its files, skin, clips, place and size.
    struct SpriteInfo {
        std::string file;      ///< The skeleton data.
        std::string resource;  ///< Its atlas.
        bool bFront = false;
        std::string skin;                                       ///< For a stronghold "{1}" is its health stage.
        std::array<std::string, kTrapAnimationCount> animates;  ///< By `indexOf(TrapAnimation)`.
        Vec2 position;
        float scale = 0;
        float speed = 0;
        std::string stateSlot;
        std::string stateAttachment;
        std::string stateAnim;
        int stateNum = 0;
    };

    /// A lasting hit area that a strike leaves at a bone.
    struct DropInfo {
        bool bEnable = false;
        std::string bone;
        float radius = 0;
        float duration = 0;
    };

    /// What a direct hit does to a unit. Negative damage heals.
    struct HitEffect {
        int healthMin = 0;
        int healthMax = 0;
        Vec2 flySpeed;
        int falldownType = 0;  ///< 0 lands standing, 1 minor fall, 2 serious fall.
    };

    /// How the building strikes: where, how often, and with what bullet.
    struct HitInfo {
        bool bEnable = false;
        Rect range;
        float beforeHitTime = 0;
        int loopNum = 0;  ///< Strikes per activation.
        float afterHitTime = 0;
        float coolDown = 0;
        ObjRef<BulletConfig> bulletConfig;  ///< Null for a trap that hits directly.
        std::string bulletName;
        DropInfo drop;
        HitEffect hitEffect;
        std::vector<int> career;
        int hitNum = 0;  ///< Units per strike.
    };

    /// While the trap is active, units in the range get its attach effect.
    struct RangeInfo {
        bool bEnable = false;
        Rect range;
        std::vector<int> career;
    };

    /// The player spends the trap's energy on a temporary trap that follows the finger.
    struct Manual {
        bool bEnable = false;
        std::string touchName;
        float chargeTime = 0;
        float useTime = 0;
        std::string tempTrap;
        std::string attackTrapUpgradeID;
    };

    /// Raises fallen enemies by itself, and units of its own at the player's call.
    struct Undead {
        bool bEnable = false;
        float chargeTime = 1000;
        float useThreshold = 1;
        int autoCallLimitNum = 0;
        std::string autoCallMonsterName;
        int autoCallMonsterLevel = 1;
        float autoRangeLeft = 0;
        float autoRangeRight = 0;
        int manualCallNum = 0;
        float manualCallRangeLeft = 0;
        float manualCallRangeRight = 0;
        std::string manualCallMonsterName;
        int manualCallMonsterLevel = 1;
    };

    /// Guards that the building sends out when enemies come near.
    struct Barrack {
        bool bEnable = false;
        int capacity = 0;
        float rangeLeft = 0;
        float rangeRight = 0;
        float alertLine = 0;
        std::string guardName;
        int guardLevel = 0;
        int guardNum = 0;
        float guardBornTime = 0;
        std::string guardPosition;  ///< A bone name in which "{1}" is the guard's number, from 0.
    };

    /// Gold that the building makes for its owner as time goes by.
    struct GoldMine {
        bool bEnable = false;
        int capacity = 0;
        float loopTime = 0;
        int money = 0;
    };

    /// A touch gives `manualEffect` to the own units of the listed careers.
    struct Buff {
        bool bEnable = false;
        float chargeTime = 0;
        std::vector<int> career;
        std::string manualEffect;
        float loopTime = 0;
        int addHealth = 0;
    };

    std::string name;
    bool bEnable = true;  ///< False keeps the skeleton from being preloaded.
    int trapType = 0;     ///< The key of resistances, immunities and shields.
    Rect activeRange;
    std::vector<int> activeCareer;  ///< 0 stands for every career.
    float activeDuration = 0;
    float activeCooldown = 0;
    SpriteInfo spriteInfo;
    HitInfo hitInfo;
    RangeInfo rangeInfo;
    std::string attachEffectName;
    const AttachEffect* attachEffect = nullptr;
    Manual manual;
    Undead undead;
    Barrack barrack;
    GoldMine goldmine;
    Buff buff;
    ObjRef<HitEffectConfig> hitEnemyEffect;
    int health = 0;
    std::map<int, float> enemyResistance;  ///< Damage factor by the attacker's career; 1 when absent.
    std::map<int, bool> enemyIgnore;
    Vec2 chargeFullPos;
    bool bchargeFullShowAnim = false;
    std::string progressLightPath;
    std::string progressDarkPath;

    // The upgrade screen's lines: a value and the text key of its label.
    std::string showAttribute01;
    std::string pathAttribute01;
    std::string showAttribute02;
    std::string pathAttribute02;
    std::string showAttribute03;
    std::string pathAttribute03;
    std::string showAttribute04;
    std::string pathAttribute04;
};

/// Leaves the bullet and the attach effect for the manager to link. Cannot fail.
bool loadTrapConfigRow(const CSVTable& table, int row, TrapConfig* config);

}  // namespace lanehold
