-- A cave with a bonus level, boarded up until enough stars are won. The origin is the bottom of its tap box.
local kit = include "kit"

local function art(name, fields)
    return Sprite(with({ picture = "texture/Lobby.pkg/" .. name .. ".png", anchor = { 0.5, 0 } }, fields))
end

local stars = {}
for i, place in ipairs { { -26, 66 }, { 0, 74 }, { 26, 66 } } do
    stars[i] = art("flagStar", { member = "starSprite0" .. i, at = place, visible = false })
end

return { class = "HoleShow", size = { 0, 0 },
    kit.icon { id = "rays", icon = "rays", at = { 0, 40 }, scale = 0.7, color = "#fff3a6", visible = false },
    art("cave", { member = "flagSprite" }),
    art("caveLight", { id = "light" }),
    art("caveBoards", { id = "boards", visible = false }),
    Node { id = "stars", stars },

    timelines = {
        ["Default Timeline"] = { loop = true, light = { opacity = kit.swing(255, 200, 3) } },
        faguang = { loop = true,
            rays = { visible = { { 0, true } }, rotation = { { 0, 0 }, { 8, 90 } } },
            light = { opacity = kit.swing(255, 150, 8, 6) },
        },
        kuangdong = {
            boards = { visible = { { 0, true } } }, light = { visible = { { 0, false } } }, stars = { visible = { { 0, false } } },
        },
    },
}
