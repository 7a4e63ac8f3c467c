/*
 * Turns one table row into a complete trap record. loadTrapConfigRow reads the plain columns
 * itself and hands each nested group to a helper that knows that group's column prefix. Most cells
 * overwrite their field even when blank, so the defaults in the header survive only where a helper
 * skips the read or a fallback is given. The helpers do not depend on each other's results.
 */
#include "game/config/TrapConfig.h"

#include <string_view>
#include <utility>

#include "game/config/TableRow.h"

namespace lanehold {

namespace {

void readAnimations(const TableRow& cells, TrapConfig::SpriteInfo& look) {
    using enum TrapAnimation;
    // WaitingToHit and HitToCooldown are absent on purpose of their meaning: their names stay
    // empty, which stands for having no clip of their own. A new enumerator with a clip needs a
    // row here and a larger kTrapAnimationCount.
    static constexpr std::pair<TrapAnimation, std::string_view> kColumns[] = {
        {Inactive, "animates.inactive"},
        {InactiveToActive, "animates.inactive_active"},
        {Active, "animates.active"},
        {Hit, "animates.hit"},
        {ActiveToInactive, "animates.active_inactive"},
        {Broken, "animates.broken"},
        {Cooldown, "animates.cooldown"},
        {Waiting, "animates.inactive"},
        {CooldownToWaiting, "animates.inactive"},
        {HitToBroken, "animates.broken"},
        {Injury, "animates.injury"},
        {Destroyed, "animates.destroyed"},
        {Ready, "animates.ready"},
        {Operating, "animates.operating"},
    };
    for (const auto& [animation, column] : kColumns) cells.read(look.animates[indexOf(animation)], column);
}

void readLook(const TableRow& cells, TrapConfig::SpriteInfo& look) {
    cells.read(look.file, "spriteInfo.file");
    cells.read(look.resource, "spriteInfo.resource");
    cells.read(look.skin, "spriteInfo.skin");
    cells.read(look.bFront, "spriteInfo.bFront");
    cells.read(look.position, "spriteInfo.position");
    cells.read(look.scale, "spriteInfo.scale");
    cells.read(look.speed, "spriteInfo.speed");
    cells.read(look.stateSlot, "spriteInfo.stateSlot");
    cells.read(look.stateAttachment, "spriteInfo.stateAttachment");
    cells.read(look.stateAnim, "spriteInfo.stateAnim");
    cells.read(look.stateNum, "spriteInfo.stateNum");
    readAnimations(cells, look);
}

// The strike is switched by the value of its own bEnable column, so blank or 0 means off, unlike
// the special kinds below. The other columns are read either way.
void readStrike(const TableRow& cells, TrapConfig::HitInfo& strike) {
    cells.read(strike.bEnable, "hitInfo.bEnable");
    cells.read(strike.range, "hitInfo.range");
    cells.read(strike.beforeHitTime, "hitInfo.beforeHitTime");
    cells.read(strike.loopNum, "hitInfo.loopNum");
    cells.read(strike.afterHitTime, "hitInfo.afterHitTime");
    cells.read(strike.coolDown, "hitInfo.coolDown");
    cells.read(strike.career, "hitInfo.career");
    cells.read(strike.hitNum, "hitInfo.hitNum");
    // Only the name is stored; bulletConfig stays null here until it is linked by that name.
    cells.read(strike.bulletName, "hitInfo.bullet.name");
    cells.read(strike.drop.bEnable, "hitInfo.drop.bEnable");
    cells.read(strike.drop.bone, "hitInfo.drop.bone");
    cells.read(strike.drop.radius, "hitInfo.drop.radius");
    cells.read(strike.drop.duration, "hitInfo.drop.duration");
    cells.read(strike.hitEffect.healthMin, "hitInfo.hitEffect.healthMin");
    cells.read(strike.hitEffect.healthMax, "hitInfo.hitEffect.healthMax");
    cells.read(strike.hitEffect.flySpeed, "hitInfo.hitEffect.flySpeed");
    cells.read(strike.hitEffect.falldownType, "hitInfo.hitEffect.falldownType");
}

void readRange(const TableRow& cells, TrapConfig::RangeInfo& range) {
    cells.read(range.bEnable, "rangeInfo.bEnable");
    cells.read(range.range, "rangeInfo.range");
    cells.read(range.career, "rangeInfo.career");
}

// A special kind is enabled by a filled key cell, even one that holds 0.

void readManual(const TableRow& cells, TrapConfig::Manual& manual) {
    // The flag tells whether the cell was filled, not what it holds. The remaining columns are
    // read regardless, which does no harm to a disabled group because its defaults are zero or
    // empty as well.
    manual.bEnable = cells.readIfFilled(manual.chargeTime, "manual.chargeTime");
    cells.read(manual.touchName, "manual.touchName");
    cells.read(manual.useTime, "manual.useTime");
    cells.read(manual.tempTrap, "manual.tempTrap");
    cells.read(manual.attackTrapUpgradeID, "manual.attackTrapUpgradeID");
}

void readBarrack(const TableRow& cells, TrapConfig::Barrack& barrack) {
    // A capacity of 0 therefore still makes a barrack, while a blank cell makes none.
    barrack.bEnable = cells.readIfFilled(barrack.capacity, "barrack.capacity");
    cells.read(barrack.rangeLeft, "barrack.rangeLeft");
    cells.read(barrack.rangeRight, "barrack.rangeRight");
    cells.read(barrack.alertLine, "barrack.alertLine");
    cells.read(barrack.guardName, "barrack.guardName");
    cells.read(barrack.guardLevel, "barrack.guardLevel");
    cells.read(barrack.guardNum, "barrack.guardNum");
    cells.read(barrack.guardBornTime, "barrack.guardBornTime");
    cells.read(barrack.guardPosition, "barrack.guardPosition");
}

void readUndead(const TableRow& cells, TrapConfig::Undead& undead) {
    undead.bEnable = cells.readIfFilled(undead.chargeTime, "undead.chargeTime");
    // Stopping here keeps the defaults of a disabled group, such as a chargeTime of 1000 and a
    // useThreshold of 1. Once the group is enabled, blank cells overwrite them: a blank
    // useThreshold becomes 0, not 1, and a blank monster level becomes 0 too.
    if (!undead.bEnable) return;
    cells.read(undead.useThreshold, "undead.useThreshold");
    cells.read(undead.autoCallLimitNum, "undead.autoCallLimitNum");
    cells.read(undead.autoCallMonsterName, "undead.autoCallMonsterName");
    cells.read(undead.autoCallMonsterLevel, "undead.autoCallMonsterLevel");
    cells.read(undead.autoRangeLeft, "undead.autoRangeLeft");
    cells.read(undead.autoRangeRight, "undead.autoRangeRight");
    cells.read(undead.manualCallNum, "undead.manualCallNum");
    cells.read(undead.manualCallRangeLeft, "undead.manualCallRangeLeft");
    cells.read(undead.manualCallRangeRight, "undead.manualCallRangeRight");
    cells.read(undead.manualCallMonsterName, "undead.manualCallMonsterName");
    cells.read(undead.manualCallMonsterLevel, "undead.manualCallMonsterLevel");
}

void readGoldMine(const TableRow& cells, TrapConfig::GoldMine& mine) {
    mine.bEnable = cells.readIfFilled(mine.capacity, "goldmine.capacity");
    // Without a capacity the other goldmine cells are ignored, even when they are filled.
    if (!mine.bEnable) return;
    cells.read(mine.loopTime, "goldmine.loopTime");
    cells.read(mine.money, "goldmine.money");
}

void readBuff(const TableRow& cells, TrapConfig::Buff& buff) {
    buff.bEnable = cells.readIfFilled(buff.chargeTime, "buff.chargeTime");
    if (!buff.bEnable) return;
    cells.read(buff.manualEffect, "buff.manualEffect");
    cells.read(buff.loopTime, "buff.loopTime");
    cells.read(buff.addHealth, "buff.addHealth");
    cells.read(buff.career, "buff.career");
}

// These columns have no group prefix and go straight into the trap. The attribute values are kept
// as text, not parsed as numbers.
void readScreenFields(const TableRow& cells, TrapConfig& trap) {
    cells.read(trap.chargeFullPos, "chargeFullPos");
    cells.read(trap.bchargeFullShowAnim, "bchargeFullShowAnim");
    cells.read(trap.progressDarkPath, "progressDarkPath");
    cells.read(trap.progressLightPath, "progressLightPath");
    cells.read(trap.showAttribute01, "showAttribute01");
    cells.read(trap.pathAttribute01, "pathAttribute01");
    cells.read(trap.showAttribute02, "showAttribute02");
    cells.read(trap.pathAttribute02, "pathAttribute02");
    cells.read(trap.showAttribute03, "showAttribute03");
    cells.read(trap.pathAttribute03, "pathAttribute03");
    cells.read(trap.showAttribute04, "showAttribute04");
    cells.read(trap.pathAttribute04, "pathAttribute04");
}

}  // namespace

// Expects a non-null record, as makeFilled ensures before it calls a reader. A row past the end is
// not an error: its cells count as blank, which gives a record with an empty name.
bool loadTrapConfigRow(const CSVTable& table, int row, TrapConfig* config) {
    const TableRow cells(table, row);
    cells.read(config->name, "name");
    // The fallback makes a blank cell mean enabled; the plain read would turn it into false. Only
    // a cell that reads as false switches the trap off.
    cells.read(config->bEnable, "bEnable", true);
    cells.read(config->trapType, "trapType");
    cells.read(config->activeRange, "activeRange");
    cells.read(config->activeCareer, "activeCareer");
    cells.read(config->activeDuration, "activeDuration");
    cells.read(config->activeCooldown, "activeCooldown");
    cells.read(config->attachEffectName, "attachEffectName");
    cells.read(config->health, "health");
    cells.read(config->enemyResistance, "enemyResistance");
    cells.read(config->enemyIgnore, "enemyIgnore");
    config->hitEnemyEffect = loadHitEffectConfig(cells.text("hitEnemyEffect"));
    readLook(cells, config->spriteInfo);
    readStrike(cells, config->hitInfo);
    readRange(cells, config->rangeInfo);
    readManual(cells, config->manual);
    readBarrack(cells, config->barrack);
    readUndead(cells, config->undead);
    readGoldMine(cells, config->goldmine);
    readBuff(cells, config->buff);
    readScreenFields(cells, *config);
    // The result is constant; the bool return gives the function the signature that makeFilled
    // takes as its `fill` parameter.
    return true;
}

}  // namespace lanehold
