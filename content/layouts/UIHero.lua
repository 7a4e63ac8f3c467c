-- The hero's pad, in the corner that the summon bar leaves free. Its origin is 250 from the right edge and 180 up.
local kit = include "battleKit"

local function walk(name, x, scaleX)
    return kit.button {
        class = "ControlButton", member = name, handler = name .. "Selector", sound = false, size = { 90, 70 }, at = { x, -140 },
        kit.icon { icon = "back", at = { "50%", "50%+4" }, scale = { 1.2 * scaleX, 1.2 } },
    }
end

local function skill(number, art, x)
    local name = "btnSkill" .. number
    return ControlButton {
        member = name, handler = name .. "Selector", at = { x, -73 },
        normal = kit.battlePicture(art), selected = kit.sprite { art = art, scale = 0.92, color = "#c8c8c8" },
    }
end

return { class = "UIHero", size = { 0, 0 },
    walk("btnLeft", 104, 1), walk("btnRight", 198, -1),
    skill(1, "skillSlam", 88), skill(2, "skillHeal", 151), skill(3, "skillBlink", 214),
}
