-- The title: the forest and the clockwork army face each other across the road.
local kit = include "kit"

local IDLE = 12

local function art(name, fields) return Sprite(with({ id = name, picture = "title/" .. name .. ".png" }, fields)) end
-- A band of figures keeps its share of the width, so that the narrowest window still shows every one of them whole. The
-- band sways in a node of its own: a timeline's scale would undo the picture's.
local function figure(name, x, y)
    return Node { id = name, size = { "100%", 0 }, at = { x, y },
        art(name, { id = false, anchor = { 0.5, 0 }, cover = { "43.75%", 1 } }),
    }
end

local idle = {
    length = IDLE, loop = true,
    logo = { move = kit.swing({ 0, 0 }, { 0, 7 }, IDLE, 3) },
    sunRays = { rotation = { { 0, 0 }, { IDLE, 30 } } },
    clouds = { move = kit.swing({ 0, 0 }, { 36, 0 }, IDLE) },
    start = { scale = kit.swing(1, 1.05, IDLE, 8) },
    defenders = { scaleY = kit.swing(1, 1.03, IDLE, 7) },
    invaders = { scaleY = kit.swing(1, 0.975, IDLE, 12) },
}

-- Leaves blow from the tree across the road, and smoke rises from the works, each on its own beat.
local drifting = {}
for i = 1, 6 do
    local id, start = "leaf" .. i, (i - 1) * 1.3
    local finish = start + 5
    drifting[#drifting + 1] = kit.icon { id = id, icon = "leaf", scale = 0.5 + i % 3 * 0.12, opacity = 0,
                                         at = { "50%-" .. 470 - i * 37 % 150, 470 + i * 53 % 120 } }
    idle[id] = {
        move = { { start, { 0, 0 } }, { start + 2.5, { 170, -190 + i * 9 }, "sineIn" }, { finish, { 430, -330 }, "sineOut" } },
        rotation = { { start, 0 }, { finish, 400 + i * 60 } },
        opacity = { { start, 0 }, { start + 0.4, 255 }, { finish - 0.8, 255 }, { finish, 0 } },
    }
end
local smoke = {}
for i = 1, 8 do
    local id, start = "smoke" .. i, (i - 1) * 1.15
    local finish = start + 3.9
    smoke[i] = art("smoke", { id = id, at = i % 2 == 0 and { "50%+328", 412 } or { "50%+402", 446 }, opacity = 0 })
    idle[id] = {
        move = { { start, { 0, 0 } }, { finish, { 50, 150 }, "sineOut" } },
        scale = { { start, 0.3 }, { finish, 1.3 } },
        opacity = { { start, 0 }, { start + 0.4, 200 }, { finish, 0 } },
    }
end

return { class = "WelcomeLayer",
    Sprite { member = "backGround", picture = "title/sky.jpg", at = kit.CENTRE },
    kit.icon { id = "sunRays", icon = "rays", at = { "50%", 280 }, scale = 3.6, color = "#fff3c4", opacity = 120 },
    art("clouds", { at = { "50%", 480 } }),
    smoke,
    Sprite { member = "bgSp", picture = "title/land.png", at = kit.CENTRE },
    figure("defenders", "29.5%", 96),
    figure("invaders", "70.9%", 96),
    drifting,
    art("logo", { at = { "50%", 478 } }),
    Menu { id = "menu", cascade = true,
        kit.button { id = "start", handler = "onStartGame", text = "$titleStart", size = { 250, 88 }, fontSize = 54, at = { "50%", 84 } },
        kit.switch { member = "menuMusicItem", handler = "onTurnMusic", icon = "music", ban = "musicBanSprite", at = { "100%-124", 48 } },
        kit.switch { member = "menuEffectItem", handler = "onTurnEffect", icon = "sound", ban = "effectBanSprite", at = { "100%-48", 48 } },
        -- The maker's mark doubles as the link.
        MenuItem { handler = "onClickWeb", normal = "title/crest.png", scale = 0.3, at = { 50, 50 } },
    },
    ColorLayer { id = "dark", opacity = 0 },

    timelines = {
        Intro = { next = "idle",
            dark = { opacity = { { 0, 255 }, { 0.5, 0 } } },
            logo = { move = { { 0.2, { 0, 300 } }, { 1, { 0, 0 }, "bounceOut" } } },
            defenders = { move = { { 0.3, { -660, 0 } }, { 1, { 0, 0 }, "cubicOut" } } },
            invaders = { move = { { 0.45, { 660, 0 } }, { 1.15, { 0, 0 }, "cubicOut" } } },
            menu = { move = { { 0.7, { 0, -150 } }, { 1.1, { 0, 0 }, "backOut" } } },
            calls = { { 0.5, "sound:snd_ui_button_fall_01" } },
        },
        idle = idle,
        close = {
            logo = { move = { { 0, { 0, 0 } }, { 0.35, { 0, 300 }, "backIn" } } },
            menu = { move = { { 0, { 0, 0 } }, { 0.3, { 0, -150 }, "backIn" } } },
            dark = { opacity = { { 0.1, 0 }, { 0.4, 255 } } },
            length = 0.45,
        },
    },
}
