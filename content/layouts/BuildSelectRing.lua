-- The three offers around a build spot, which is at the origin.
local kit = include "battleKit"

local function offer(index, handler, at)
    local function piece(name) return name .. ":" .. index end
    return MenuItem { handler = handler .. "#" .. kit.CLICK, at = at, size = { 104, 116 }, pressShift = { 0, -3 },
        kit.sprite { art = "slotTile", id = "offerTile", member = piece "buildTrapBkg", at = { "50%", "50%+4" },
            kit.sprite { art = "skillLock", member = piece "trapIcon", at = kit.CENTRE },
            kit.sprite { art = "ringLock", member = piece "lockIcon", at = kit.CENTRE, visible = false },
            kit.sprite { art = "ringCheck", member = piece "checkIcon", at = kit.CENTRE, visible = false,
                kit.heading { text = "$ringConfirm", fontSize = 26, fit = 80, at = { "50%", 32 } },
            },
            kit.heading { member = piece "lvLabel", fontSize = 25, anchor = { 0, 0.5 }, at = { 2, 89 } },
            kit.price { label = piece "costLabel", y = 0 },
        },
    }
end

return { class = "BuildSelectRing", size = { 0, 0 },
    Node { id = "ring", at = { 0, 40 }, cascade = true,
        kit.sprite { art = "ringVine", member = "allBackGround", scale = 0.92 },
        Menu { offer(0, "onUpTrapUp", { 0, 108 }), offer(1, "onLeftTrapUp", { -100, -10 }), offer(2, "onRightTrapUp", { 100, -10 }) },
    },
    timelines = {
        -- Each offer grows where it will stand, so that a tap on its place takes it from the first frame on.
        show = {
            ring = { opacity = { { 0, 0 }, { 0.08, 255 } } },
            offerTile = { scale = { { 0, 0.5 }, { 0.2, 1, "backOut" } } },
            allBackGround = {
                scale = { { 0, 0.46 }, { 0.2, 0.92, "backOut" } }, rotation = { { 0, -40 }, { 0.25, 0, "cubicOut" } },
            },
            calls = { { 0, "sound:ui_open" }, { 0.25, "onShowAnim" } },
        },
        close = {
            ring = { scale = { { 0, 1 }, { 0.12, 0.4, "quadIn" } }, opacity = { { 0, 255 }, { 0.12, 0, "quadIn" } } },
            calls = { { 0.1, "sound:build" }, { 0.12, "onCloseAnim" } },
        },
    },
}
