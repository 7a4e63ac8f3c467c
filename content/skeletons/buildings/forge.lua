-- The enemy's camp, drawn facing the player. It blows apart when it falls.
local WRECKED = {
    base = { sy = 0.86, turn = 2, tint = "#8a8078" }, eyes = "out", heat = { alpha = 0 }, flames = { sy = 0 }, flag = { y = 50, turn = -50 },
    tallStack = { x = 8, y = 14, turn = 38 }, shortStack = { y = 10, turn = -30 }, cog = { x = 20, y = 116, turn = 200 }, pinion = { x = 20, y = 70, turn = -200 },
}

return {
    rig = "effect", upon = "building", states = { "injury" }, skins = { "state1" },
    sounds = { injury = "hit_metal", broken = "camp_break" },
    clips = {
        broken = {
            pose(0), pose(0.2, "out", { base = { sx = 1.06, sy = 1.06 }, heat = { scale = 2.5 }, tallStack = { y = -20 }, shortStack = { y = -16 } }),
            pose(0.8, "in", WRECKED), pose(1.4, nil, WRECKED),
        },
    },
    extra = {
        inactive = {
            cog = { turn = function(_, progress) return 90 * progress end }, pinion = { turn = function(_, progress) return -180 * progress end },
            flames = { sy = wave(0.12, 0.375, 0, 1), sx = wave(0.03, 0.6, 0, 1) }, heat = { alpha = wave(0.2, 0.5, 0, 0.8) },
            tallStack = { sy = wave(0.025, 0.75, 0, 1) }, shortStack = { sy = wave(0.03, 0.75, 0.5, 1) },
            flag = { sx = wave(0.07, 1, 0, 0.95), turn = wave(2, 1.5) }, needle = { turn = wave(40, 1.5) },
        },
    },
    bursts = {
        { of = "smoke", clip = "inactive", count = 4, at = { 36, -306 }, angle = { -90, -65 }, reach = { 60, 80 }, life = 2.4, size = { 0.7, 1.7 }, spin = 60, tint = "#b4aeb0" },
        { of = "fumes", clip = "inactive", count = 5, at = { -22, -235 }, angle = { -110, -80 }, reach = { 70, 100 }, life = 2, size = { 0.7, 1.8 }, spin = 80, tint = "#5c5660" },
        { of = "blast", clip = "broken", count = 7, at = { 0, -120 }, scatter = { 70, 70 }, stagger = 0.6, life = 0.5, size = { 1, 2.6 } },
        { of = "scrap", clip = "broken", count = 9, at = { 0, -150 }, start = 0.15, angle = { -170, -10 }, reach = { 120, 190 }, fall = 220, life = 1.1, size = { 1.2, 1 }, spin = 600 },
    },
}
