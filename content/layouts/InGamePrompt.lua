-- Announces a wave on the clockwork army's plate. Wave files name the timelines.
local kit = include "battleKit"

local function announce(seconds, sound, more)
    return with({
        plate = {
            opacity = { { 0, 0 }, { 0.15, 255 }, { seconds - 0.3, 255 }, { seconds, 0 } },
            x = { { 0, 260 }, { 0.35, 0, "backOut" }, { seconds - 0.3, 0 }, { seconds, -160, "quadIn" } },
        },
        cog = { rotation = { { 0, 0 }, { seconds, -120 * seconds } } },
        calls = { { 0, "sound:" .. sound } },
    }, more or {})
end

return { class = "InGamePrompt", size = { 0, 0 },
    Node { id = "plate", at = { 0, -4 }, opacity = 0, cascade = true,
        kit.sprite { art = "waveCog", id = "cog", at = { -176, -18 }, scale = 0.8 },
        kit.sprite { art = "waveCog", id = "cog", at = { 176, -18 }, scale = 0.8 },
        kit.sprite { art = "wavePlate" },
        kit.sprite { art = "enemyEmblem", member = "Icon", at = { -280, 0 } },
        kit.heading { member = "label", fontSize = 38, fit = 350, at = { 0, 1 } },
    },
    timelines = {
        wave = announce(2.6, "ui_wave"),
        boss = announce(3.6, "horn", {
            label = { color = kit.swing(kit.AMBER, "#ff6a4d", 3.6, 6), scale = kit.swing(1, 1.08, 3.6, 6) },
        }),
    },
}
