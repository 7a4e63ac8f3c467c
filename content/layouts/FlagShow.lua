-- A level's flag. The origin is the bottom of its tap box, and the plot's middle lies 22 above it.
local kit = include "kit"

local function picture(name) return "texture/Lobby.pkg/" .. name .. ".png" end

local STAR_PLACES = { { -26, -3 }, { 0, -11 }, { 26, -3 } }
local flashes, stars = {}, {}
for i, place in ipairs(STAR_PLACES) do
    stars[i] = Sprite { member = "starSprite0" .. i, picture = picture "flagStar", at = place, visible = false }
    flashes[i] = kit.icon { id = "flash" .. i, icon = "twinkle", at = place, color = "#fff3a6", scale = 0, additive = true }
end

-- The flag is planted, and then its stars land one by one, each with a brief twinkle behind it.
local function present(count)
    local timeline = { next = "Default Timeline", calls = {},
        flagSprite = { scaleY = { { 0, 0.3 }, { 0.4, 1, "backOut" } } },
    }
    for i = 1, count do
        local start = 0.15 + 0.25 * i
        timeline["starSprite0" .. i] = {
            opacity = { { start, 0 }, { start + 0.08, 255 } },
            scale = { { start, 3 }, { start + 0.22, 1, "quadIn" } },
            rotation = { { start, -140 }, { start + 0.22, 0 } },
        }
        timeline["flash" .. i] = { scale = { { start + 0.2, 0 }, { start + 0.28, 1.1 }, { start + 0.45, 0 } } }
        timeline.calls[i] = { start + 0.2, "sound:ui_star" }
    end
    return timeline
end

return { class = "FlagShow", size = { 0, 0 },
    Sprite { id = "shut", picture = picture "plotShut", at = { 0, 20 }, visible = false },
    Node { id = "open",
        Sprite { member = "flagSprite", picture = picture "normalFlag", anchor = { 0.5, 0 } },
        Sprite { picture = picture "plotOpen", at = { 0, 18 } },
        flashes, stars,
    },

    timelines = {
        ["Default Timeline"] = { loop = true, flagSprite = { rotation = kit.swing(-2, 2, 2.6) } },
        qizuo = { shut = { visible = { { 0, true } } }, open = { visible = { { 0, false } } } },
        FlagShowE00 = present(0), FlagShowE01 = present(1), FlagShowE02 = present(2), FlagShowE03 = present(3),
    },
}
