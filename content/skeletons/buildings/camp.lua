-- The Heartwood. When it falls, its light goes out and it drops what leaves it has left.
local function shed(x, turn) return { x = x, y = 190, turn = turn, scale = 0.5, alpha = 0 } end

local FALLEN = {
    base = { sy = 0.9, turn = -4, tint = "#9a9088" }, eyes = "out", glow = { alpha = 0 }, heart = { scale = 0.7, tint = "#70645c" },
    crown = shed(10, 20), crownLeft = shed(-30, -40), crownRight = shed(30, 40), crownBack = shed(0, -15),
    lanternLeft = shed(-10, -60), lanternRight = shed(10, 60),
}
local HEARTBEAT = { { 0, 1 }, { 0.15, 1.14 }, { 0.3, 1 }, { 0.45, 1.09 }, { 0.8, 1 }, { 1.5, 1 }, { 1.65, 1.14 }, { 1.8, 1 }, { 1.95, 1.09 }, { 2.3, 1 }, { 3, 1 } }

return {
    rig = "effect", upon = "building", states = { "injury" }, skins = { "state1" },
    sounds = { injury = "camp_hit", broken = "camp_break" },
    clips = {
        broken = { pose(0), pose(0.2, "out", { base = { sx = 0.96, sy = 1.05 }, eyes = "shut", glow = { scale = 2.2 } }), pose(1, "in", FALLEN), pose(1.4, nil, FALLEN) },
    },
    extra = {
        inactive = {
            heart = { scale = HEARTBEAT }, glow = { scale = HEARTBEAT, alpha = wave(0.2, 1.5, 0, 0.8) },
            eyes = { show = { { 0, true }, { 2.2, "shut" }, { 2.4, true } } },
            crown = { turn = wave(1.6, 3) }, crownBack = { turn = wave(1.2, 3, 0.3) },
            crownLeft = { turn = wave(2, 3, 0.15) }, crownRight = { turn = wave(2, 3, 0.6) },
            lanternLeft = { turn = wave(7, 3, 0.4) }, lanternRight = { turn = wave(7, 3, 0.8) },
        },
    },
    bursts = {
        { of = "leaf", clip = "inactive", count = 2, at = { 0, -220 }, scatter = { 110, 0 }, angle = { 60, 100 }, reach = { 150, 200 }, life = 2.9, size = { 1, 1 }, spin = 500 },
        { of = "leaf", clip = "broken", count = 14, at = { 0, -250 }, scatter = { 70, 20 }, start = 0.2, reach = { 60, 120 }, fall = 160, life = 1.2, size = { 1.3, 1 }, spin = 600 },
    },
}
