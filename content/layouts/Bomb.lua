-- One screen of the bomb sweep, 960 x 640 about its origin: acorns rain on the lane from left to right.
local kit = include "resultKit"

local ACORNS, GAP, FALL, BLAST = 8, 0.26, 0.4, 0.5

local nodes, loop = {}, { calls = {} }
for i = 1, ACORNS do
    local at = { (i - 0.5) * 960 / ACORNS - 480, -185 + kit.scatter(i, 1) * 80 }
    local lands = (i - 1) * GAP + FALL
    nodes[i] = {
        kit.sprite { art = "sweepAcorn", id = "acorn" .. i, anchor = { 0.5, 0 }, at = at, rotation = -14, visible = false },
        kit.sprite { art = "sweepBlast", id = "blast" .. i, anchor = { 0.5, 0.19 }, at = at, opacity = 0 },
        kit.burst("spark" .. i, { at[1], at[2] + 60 }, 150, lands, loop),
    }
    loop["acorn" .. i] = {
        visible = { { 0, true }, { lands, false } },
        move = { { lands - FALL, { -130, 520 } }, { lands, { 0, 0 }, "quadIn" } },
    }
    loop["blast" .. i] = {
        scale = { { lands, 0.3 }, { lands + BLAST, 1.2, "cubicOut" } },
        opacity = { { 0, 0 }, { lands, 255, "step" }, { lands + BLAST, 0, "cubicIn" } },
    }
    loop.calls[i] = { lands, "sound:blast" }
end
loop.calls[ACORNS + 1] = { (ACORNS - 1) * GAP + FALL + BLAST, "bombEnd" }

return { class = "Bomb", size = { 0, 0 }, nodes, timelines = { loop = loop } }
