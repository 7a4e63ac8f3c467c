-- The Great Clock, the enemy's last camp. It wears the forge's lamps, brows, cogs, glow and debris, so it costs the battle's
-- page little more than its case, hands and pendulum. When it falls its hands drop to half past six and it stops.
local FACE = { -29, -138 }
local function onDial(part) return { part, pivot = FACE, at = { 0, -232 } } end

local WRECKED = {
    base = { sy = 0.88, turn = -2, tint = "#8a8078" }, eyes = "out", heat = { alpha = 0 }, pendulum = { turn = 24 },
    minuteHand = -60, hourHand = 40, spire = { x = 10, y = 18, turn = 40 },
    cog = { x = 18, y = 120, turn = 200 }, cogBack = { x = -16, y = 150, turn = -160 }, pinion = { x = 16, y = 66, turn = -200 },
}

return {
    rig = "effect", upon = "building", states = { "injury" }, skins = { "state1" }, art = { "forge", "clock" },
    parts = {
        "shadow",
        { "cogBack", of = "cog", at = { -98, -236 } },
        { "cog", at = { 96, -176 } },
        { "pinion", at = { 110, -94 } },
        "tower",
        "spire",
        { "heat", at = { 0, -50 } },
        "pendulum",
        "vine",
        "hourHand",
        "minuteHand",
        "crack",
        onDial("eyes"),
        onDial("blindEye"),
        onDial("brows"),
        "fumes",
        "blast",
        "scrap",
        "shard",
    },
    sounds = { injury = "hit_metal", broken = "camp_break" },
    clips = {
        broken = {
            pose(0), pose(0.2, "out", { base = { sx = 1.05, sy = 1.06 }, heat = { scale = 2.5 }, spire = { y = -16 }, minuteHand = 20 }),
            pose(0.8, "in", WRECKED), pose(1.4, nil, WRECKED),
        },
    },
    extra = {
        inactive = {
            cog = { turn = function(_, progress) return 90 * progress end },
            cogBack = { turn = function(_, progress) return -90 * progress end },
            pinion = { turn = function(_, progress) return -180 * progress end },
            pendulum = { turn = wave(11, 1.5) }, heat = { alpha = wave(0.2, 0.75, 0, 0.8) },
            -- A tired clock: two ticks forward, then it slips back.
            minuteHand = { turn = { { 0, 0 }, { 0.5, 6, "backOut" }, { 1.5, 12, "backOut" }, { 2.6, 0, "in" }, { 3, 0 } } },
        },
    },
    bursts = {
        { of = "fumes", clip = "inactive", count = 4, at = { 26, -250 }, angle = { -100, -70 }, reach = { 50, 80 }, life = 2, size = { 0.6, 1.5 }, spin = 80, tint = "#5c5660" },
        { of = "blast", clip = "broken", count = 8, at = { 0, -170 }, scatter = { 80, 110 }, stagger = 0.6, life = 0.5, size = { 1, 2.6 } },
        { of = "scrap", clip = "broken", count = 9, at = { 0, -150 }, start = 0.15, angle = { -170, -10 }, reach = { 120, 190 }, fall = 220, life = 1.1, size = { 1.2, 1 }, spin = 600 },
        { of = "shard", clip = "broken", count = 10, at = { 0, -210 }, scatter = { 40, 40 }, start = 0.1, angle = { -160, -20 }, reach = { 90, 160 }, fall = 260, life = 1, size = { 1.4, 1 }, spin = 500 },
    },
}
