/*
 * Turns one table row into an `AttachEffect` and decides which of its parts count.
 * `loadAttachEffect` creates the record, reads the general cells, then passes it to four helpers,
 * which fill in their own fields and raise the matching bits in `flags`. A bit comes from a filled
 * cell, from a separate `bEnable` switch or, for hiding, from the value itself. The helpers write
 * different fields and bits, so none relies on another having run.
 */
#include "game/config/AttachEffect.h"

#include <cstdint>
#include <string_view>

#include "game/config/TableRow.h"

namespace lanehold {

namespace {

void readColour(const TableRow& cells, AttachEffect& effect) {
    std::vector<int> channels;
    if (!cells.readIfFilled(channels, "effect.colorChange")) return;
    // Raised before the count is checked: a filled cell without exactly three numbers still sets
    // the flag, and `colour` keeps its default `kWhite`.
    effect.addFlag(TEF_Colour);
    if (channels.size() != 3) return;
    // Keeps the lowest eight bits and does not clamp: 255 stays 255, but 256 becomes 0 and 300
    // becomes 44.
    const auto lowByte = [](int channel) { return static_cast<std::uint8_t>(channel); };
    effect.colour = {lowByte(channels[0]), lowByte(channels[1]), lowByte(channels[2])};
}

/// The parts of one cell each, which are present when their cell is filled.
void readSimpleParts(const TableRow& cells, AttachEffect& effect) {
    // The filled cell raises the flag, not its value: a `speed` of 0 or a `bBetrayTeam` of false
    // still counts as present.
    const auto readPart = [&](auto& value, std::string_view column, TrapEffectFlag flag) {
        if (cells.readIfFilled(value, column)) effect.addFlag(flag);
    };
    readPart(effect.speed, "effect.speed", TEF_Speed);
    readPart(effect.cage, "effect.cage", TEF_Cage);
    readPart(effect.wall, "effect.wall", TEF_Wall);
    readPart(effect.hole, "effect.hole", TEF_Hole);
    readPart(effect.career, "effect.career", TEF_Career);
    readPart(effect.bBetrayTeam, "effect.bBetrayTeam", TEF_BetrayTeam);
    readPart(effect.scale, "effect.scale", TEF_Scale);
    readPart(effect.hitScale, "effect.hitScale", TEF_HitScale);
}

/// The parts that repeat over time, each with a switch of its own.
void readTimedParts(const TableRow& cells, AttachEffect& effect) {
    // The numbers are stored even when `bEnable` is off, so test the flag and not the numbers. The
    // same holds for the three parts below.
    cells.read(effect.poison.waitTime, "effect.poison.waitTime");
    cells.read(effect.poison.hitScale, "effect.poison.hitScale");
    cells.read(effect.poison.loopTime, "effect.poison.loopTime");
    if (cells.flag("effect.poison.bEnable")) effect.addFlag(TEF_Poison);

    cells.read(effect.addhp.loopTime, "effect.addhp.loopTime");
    cells.read(effect.addhp.addVal, "effect.addhp.addVal");
    if (cells.flag("effect.addhp.bEnable")) effect.addFlag(TEF_AddHp);

    cells.read(effect.direction.waitTime, "effect.direction.waitTime");
    cells.read(effect.direction.loopTimeMin, "effect.direction.loopTimeMin");
    cells.read(effect.direction.loopTimeMax, "effect.direction.loopTimeMax");
    if (cells.flag("effect.direction.bEnable")) effect.addFlag(TEF_Direction);

    cells.read(effect.money.waitTime, "effect.money.waitTime");
    cells.read(effect.money.moneyMin, "effect.money.moneyMin");
    cells.read(effect.money.moneyMax, "effect.money.moneyMax");
    cells.read(effect.money.loopTime, "effect.money.loopTime");
    if (cells.flag("effect.money.bEnable")) effect.addFlag(TEF_Money);
}

void readAttachment(const TableRow& cells, AttachEffect& effect) {
    // The bone alone decides: without it the other four cells are still stored, but the flag stays
    // clear.
    if (cells.readIfFilled(effect.attachment.bone, "effect.attachment.bone")) effect.addFlag(TEF_Attachment);
    cells.read(effect.attachment.json, "effect.attachment.json");
    cells.read(effect.attachment.atlas, "effect.attachment.atlas");
    cells.read(effect.attachment.skin, "effect.attachment.skin");
    cells.read(effect.attachment.animation, "effect.attachment.animation");
}

}  // namespace

AttachEffect* loadAttachEffect(const CSVTable& table, int row) {
    const TableRow cells(table, row);
    AttachEffect* effect = AttachEffect::create();
    cells.read(effect->name, "name");
    cells.read(effect->duration, "effect.duration");
    cells.read(effect->bHide, "effect.bHide");
    // Goes by the value: a filled cell that reads false leaves `TEF_Hide` clear.
    if (effect->bHide) effect->addFlag(TEF_Hide);
    readSimpleParts(cells, *effect);
    readTimedParts(cells, *effect);
    readAttachment(cells, *effect);
    readColour(cells, *effect);
    return effect;
}

}  // namespace lanehold
