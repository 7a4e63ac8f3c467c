-- The Ember Bloom. Spent, it hangs its head, and its fire grows back over about the shortest recharge.
local RECHARGE = 24

local function burning(size, period)
    return {
        fire = { sx = wave(0.07, period, 0.3, size), sy = wave(0.12, period, 0, size), turn = wave(4, period * 1.5) },
        glow = { scale = wave(0.08, period, 0, size) }, stem = { turn = wave(2.5) }, bloom = { turn = wave(4, nil, 0.8) },
        leftFrond = { turn = wave(3) }, rightFrond = { turn = wave(3, nil, 0.4) }, leftBud = { turn = wave(5) }, rightBud = { turn = wave(5, nil, 0.6) },
    }
end

return {
    rig = "effect", upon = "building", states = { "ready" },
    clips = {
        operating = { length = 1.2, loop = true, sounds = { { 0.02, "flame" } }, stem = { sy = wave(0.04, 0.3, 0, 1.05) }, bloom = { turn = 22 } },
        state0 = {
            partial = true, length = RECHARGE,
            wilt = { turn = { { 0, 0 }, { 0.6, 50 }, { RECHARGE - 1, 12, "linear" }, { RECHARGE, 0, "backOut" } } },
            charge = { scale = { { 0, 1 }, { 0.4, 0.2 }, { RECHARGE - 1, 0.7, "linear" }, { RECHARGE, 1, "backOut" } } },
        },
    },
    extra = { inactive = burning(1, 0.5), ready = burning(1.25, 0.27), operating = burning(1.5, 0.2) },
    bursts = {
        { of = "ember", clip = "operating", count = 7, at = { 14, -130 }, angle = { -65, -35 }, reach = { 90, 140 }, fall = 30, life = 0.7, size = { 1.6, 0.6 } },
    },
}
