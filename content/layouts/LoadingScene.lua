-- Two hedges that grow together over a change of place.
local kit = include "kit"

local OPEN_LEFT, SHUT_LEFT, OPEN_RIGHT, SHUT_RIGHT = "0%", "50%+110", "100%", "50%-110"

local function shut(seconds)
    return {
        left = { x = { { 0, seconds > 0 and OPEN_LEFT or SHUT_LEFT }, { seconds + 0.01, SHUT_LEFT, "cubicOut" } } },
        right = { x = { { 0, seconds > 0 and OPEN_RIGHT or SHUT_RIGHT }, { seconds + 0.01, SHUT_RIGHT, "cubicOut" } } },
        emblem = {
            scale = { { seconds * 0.6, 0.5 }, { seconds + 0.15, 1, "backOut" } },
            opacity = { { seconds * 0.6, 0 }, { seconds + 0.05, 255 } },
        },
        calls = { seconds > 0 and { 0, "sound:ui_curtain" } or { 0, "sound:ui_open" }, { seconds + 0.15, "callLoading" } },
    }
end

local part = {
    left = { x = { { 0.1, SHUT_LEFT }, { 0.6, OPEN_LEFT, "cubicIn" } } },
    right = { x = { { 0.1, SHUT_RIGHT }, { 0.6, OPEN_RIGHT, "cubicIn" } } },
    emblem = { scale = { { 0, 1 }, { 0.2, 0.5, "backIn" } }, opacity = { { 0.08, 255 }, { 0.2, 0 } } },
    calls = { { 0.1, "sound:ui_curtain" }, { 0.6, "loadingFinish" } },
}

return { class = "LoadingLayer",
    Sprite { id = "right", picture = "title/hedge.png", flipX = true, flipY = true, anchor = { 0, 0 }, at = { OPEN_RIGHT, 0 } },
    Sprite { id = "left", picture = "title/hedge.png", anchor = { 1, 0 }, at = { OPEN_LEFT, 0 } },
    Node { id = "emblem", at = kit.CENTRE, opacity = 0, cascade = true,
        Sprite { picture = "title/crest.png", at = { 0, 36 } },
        kit.plank { size = { 280, 60 }, at = { 0, -110 },
            kit.heading { member = "textLabel", text = "$curtainText", at = { "50%", "50%+3" }, fit = 250 },
        },
    },
    timelines = { openBefore = shut(0), closeBefore = shut(0.45), open = part, close = part },
}
