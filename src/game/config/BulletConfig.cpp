/*
 * Copies one table row into a new `BulletConfig`, column by column, without checking the values
 * against each other.
 */
#include "game/config/BulletConfig.h"

#include "game/config/TableRow.h"

namespace lanehold {

BulletConfig* loadBulletConfig(const CSVTable& table, int row) {
    const TableRow cells(table, row);
    BulletConfig* bullet = BulletConfig::create();
    cells.read(bullet->name, "name");
    cells.read(bullet->bAim, "bAim");
    cells.read(bullet->aimHeight, "aimHeight");
    cells.read(bullet->speed, "speed");
    cells.read(bullet->angle, "angle");
    cells.read(bullet->size, "size");
    cells.read(bullet->json, "json");
    cells.read(bullet->atlas, "atlas");
    cells.read(bullet->skin, "skin");
    // The fallback of 1 equals the field's own default. `maxHitNum` and `maxBullet` below do the
    // same, while the other columns name no fallback.
    cells.read(bullet->scale, "scale", 1.0f);
    cells.read(bullet->explodeDelay, "explodeDelay");
    cells.read(bullet->explodeHitScale, "explodeHitScale");
    cells.read(bullet->explodeRange, "explodeRange");
    // Only the name is stored here. `attachEffect` stays null until it is linked, so code that
    // runs earlier must not follow it.
    cells.read(bullet->attachEffectName, "attachEffectName");
    cells.read(bullet->bCross, "bCross");
    cells.read(bullet->maxDistance, "maxDistance");
    cells.read(bullet->topHeight, "topHeight");
    // Several career numbers can stand in this one cell, as the field is a list.
    cells.read(bullet->ignoreCareer, "ignoreCareer");
    cells.read(bullet->maxHitNum, "maxHitNum", 1);
    cells.read(bullet->maxBullet, "maxBullet", 1);
    cells.read(bullet->isItemBullet, "isItemBullet");
    cells.read(bullet->addHealth, "addHealth");
    cells.read(bullet->hitFlyProbability, "hitFlyProbability");
    cells.read(bullet->hitFlySpeed, "hitFlySpeed");
    cells.read(bullet->hitFlyType, "hitFlyType");
    cells.read(bullet->hitHealth, "hitHealth");
    cells.read(bullet->itemHitHealth, "itemHitHealth");
    return bullet;
}

}  // namespace lanehold
