/*
 * Fills unit and NPC records from one table row each. A unit is read in groups of columns by small
 * helpers, an NPC in a single function with fewer columns. Both use `readSkill` for skills and
 * look up hit effects by the name in a cell. The helpers write to the caller's record, and the
 * lunge depends on a value that the attack group reads.
 */
#include "game/config/MonsterConfig.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "game/config/TableRow.h"
#include "object/StringHelpers.h"

namespace lanehold {

namespace {

// The position in this list is the slot in `MonsterConfig::skills`, so changing the order moves
// skills to other slots.
constexpr std::array<const char*, MonsterConfig::kSkillSlots> kSkillColumns = {"skill", "skill2", "skill3"};

// The column name is also the prefix of the skill's own columns: "skill2" goes with
// "skill2.cooldownTime" and "skill2.probability". When no skill is loaded the result is null, and
// those columns are not read.
SkillConfigBase* readSkill(const TableRow& cells, const std::string& column) {
    SkillConfigBase* skill = loadSkillConfig(cells.text(column));
    if (!skill) return nullptr;
    cells.read(skill->cooldownTime, column + ".cooldownTime");
    cells.read(skill->probability, column + ".probability");
    return skill;
}

void readBody(const TableRow& cells, MonsterConfig& unit) {
    cells.read(unit.name, "name");
    cells.read(unit.avatar, "avatar");
    cells.read(unit.career, "career");
    cells.read(unit.health, "health");
    cells.read(unit.height, "height");
    cells.read(unit.walkSpeed, "walkSpeed");
    cells.read(unit.resistance, "resistance");
    cells.read(unit.ignoreTrapType, "ignoreTrapType");
    cells.read(unit.hitFlySpeedScale, "hitFlySpeedScale");
    cells.read(unit.bHero, "bHero");
    cells.read(unit.bUserControl, "bUserControl");
    cells.read(unit.bNoInjury, "bNoInjury");
    cells.read(unit.deadCallBornAnimationTime, "deadCallBornAnimationTime");
}

void readAttack(const TableRow& cells, MonsterConfig& unit) {
    cells.read(unit.viewDistance, "viewDistance");
    cells.read(unit.attackDistance, "attackDistance");
    cells.read(unit.realAttackDistance, "realAttackDistance");
    cells.read(unit.bHitAll, "bHitAll");
    cells.read(unit.maxHitNum, "maxHitNum");
    cells.read(unit.minAttack, "minAttack");
    cells.read(unit.maxAttack, "maxAttack");
    cells.read(unit.timeBeforeAttack, "timeBeforeAttack");
    // `readLunge` multiplies by this time, so this function has to run before it.
    cells.read(unit.timeAfterAttack, "timeAfterAttack");
    cells.read(unit.attackCooldown, "attackCooldown");
    cells.read(unit.hitFlyType, "hitFlyType");
    cells.read(unit.hitFlySpeed, "hitFlySpeed");
    cells.read(unit.hitFlyProbability, "hitFlyProbability");
    cells.read(unit.bigHitProbability, "bigHitProbability");
    cells.read(unit.bulletName, "bulletName");
    cells.read(unit.attachEffectName, "attachEffectName");
    unit.hitEnemyEffectSmall = loadHitEffectConfig(cells.text("hitEnemyEffectSmall"));
    unit.hitEnemyEffectBig = loadHitEffectConfig(cells.text("hitEnemyEffectBig"));
}

/// The table gives the lunge's window as two shares of the time after the blow, which must have been read.
void readLunge(const TableRow& cells, MonsterConfig& unit) {
    Vec2 shares;
    cells.read(shares, "attackMoveTimePercent");
    cells.read(unit.attackMovePixel, "attackMovePixel");
    // Shares of 0.25 and 0.75 with 2 seconds after the blow give a window from 0.5 to 1.5 seconds.
    unit.attackMoveStart = shares.x * unit.timeAfterAttack;
    unit.attackMoveEnd = shares.y * unit.timeAfterAttack;
    // A window without length means that the unit does not lunge, so equal shares switch the move
    // off whatever `attackMovePixel` says. The difference is taken without its sign, and a
    // tolerance is used because both ends are computed floats.
    unit.bAttackMove = std::abs(unit.attackMoveEnd - unit.attackMoveStart) >= std::numeric_limits<float>::epsilon();
}

void readShownAttributes(const TableRow& cells, MonsterConfig& unit) {
    cells.read(unit.showAttribute01, "showAttribute01");
    cells.read(unit.pathAttribute01, "pathAttribute01");
    cells.read(unit.showAttribute02, "showAttribute02");
    cells.read(unit.pathAttribute02, "pathAttribute02");
    cells.read(unit.showAttribute03, "showAttribute03");
    cells.read(unit.pathAttribute03, "pathAttribute03");
    cells.read(unit.showAttribute04, "showAttribute04");
    cells.read(unit.pathAttribute04, "pathAttribute04");
}

}  // namespace

// Fills a record that the caller provides, and the result is true for every row. Empty or unknown
// cells are therefore not reported through it.
bool loadMonsterConfigRow(const CSVTable& table, int row, MonsterConfig* config) {
    const TableRow cells(table, row);
    readBody(cells, *config);
    readAttack(cells, *config);
    // Stays after `readAttack`; otherwise the window would be worked out from the time the record
    // held before this row was read.
    readLunge(cells, *config);
    readShownAttributes(cells, *config);
    for (std::size_t slot = 0; slot < kSkillColumns.size(); ++slot) {
        // Every slot is assigned, so one without a skill holds null and users of `skills` must
        // test for it.
        config->skills[slot] = readSkill(cells, kSkillColumns[slot]);
    }
    return true;
}

// An NPC has one skill and one hit effect, where a unit has several slots and separate small and
// big effects. As with units, the result is true for every row.
bool loadNpcCoinfigRow(const CSVTable& table, int row, NpcConfig* config) {
    const TableRow cells(table, row);
    cells.read(config->name, "name");
    cells.read(config->walkSpeed, "walkSpeed");
    cells.read(config->flySpeedScale, "flySpeedScale");
    cells.read(config->resistance, "resistance");
    cells.read(config->resistanceForMonster, "resistanceForMonster");
    // The column is spelled "carrer" although the field is `career`. The text has to match the
    // table's heading, so it cannot be changed in the code alone.
    cells.read(config->career, "carrer");
    cells.read(config->attackCooldown, "attackCooldown");
    cells.read(config->attackDistance, "attackDistance");
    cells.read(config->bHitAll, "bHitAll");
    cells.read(config->hitFlySpeed, "hitFlySpeed");
    cells.read(config->hitFlyType, "hitFlyType");
    cells.read(config->hitFlyProbability, "hitFlyProbability");
    // One cell can list several avatars: "a|b" gives the two entries "a" and "b".
    config->avatar = oo::uString::split(cells.text("avatar"), "|");
    config->skill = readSkill(cells, "skill");
    config->hitEnemyEffect = loadHitEffectConfig(cells.text("hitEnemyEffect"));
    return true;
}

}  // namespace lanehold
