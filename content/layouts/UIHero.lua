-- The hero's pad, in the corner that the summon bar leaves free. Its origin is 250 from the right edge and 180 up. It
-- stays below y 106, the lane's front edge at 4:3, so that the units who walk there keep their feet.
local kit = include "battleKit"

local function walk(name, x, scaleX)
    return kit.button {
        class = "ControlButton", member = name, handler = name .. "Selector", sound = false, size = { 90, 50 }, at = { x, -154 },
        kit.icon { icon = "back", at = { "50%", "50%+4" }, scale = { 1.05 * scaleX, 1.05 } },
    }
end

local function skill(number, art, x)
    local name = "btnSkill" .. number
    return ControlButton {
        member = name, handler = name .. "Selector", at = { x, -102 }, scale = 0.8,
        normal = kit.battlePicture(art), selected = kit.sprite { art = art, scale = 0.92, color = "#c8c8c8" },
    }
end

return { class = "UIHero", size = { 0, 0 },
    walk("btnLeft", 104, 1), walk("btnRight", 198, -1),
    skill(1, "skillSlam", 88), skill(2, "skillHeal", 151), skill(3, "skillBlink", 214),
}
