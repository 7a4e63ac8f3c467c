-- The call that opens a battle. It starts behind the curtain, so its first word comes late.
local kit = include "kit"

local READY, GO, DONE = 0.7, 1.9, 2.6

return { class = "InGameReadyGo", size = { 0, 0 }, visible = false,
    Node { at = { 0, 50 },
        kit.ribbon { id = "ready", text = "", width = 330, opacity = 0, cascade = true,
            kit.title { text = "$battleReady", fontSize = 58, at = { "50%", 51 } },
        },
        Node { id = "go", opacity = 0, cascade = true,
            kit.icon { icon = "rays", id = "rays", color = kit.AMBER, scale = 0.8 },
            kit.icon { icon = "corner", at = { -112, 30 }, scale = 0.8 },
            kit.icon { icon = "corner", at = { 112, -30 }, scale = 0.8, rotation = 180 },
            BitmapLabel { font = "fonts/big.fnt", text = "$battleGo", color = kit.AMBER, fontSize = 116 },
        },
    },
    timelines = {
        show = {
            ready = {
                scale = { { READY, 0.5 }, { READY + 0.3, 1.25, "backOut" }, { GO - 0.15, 1.3 }, { GO, 0.7, "quadIn" } },
                opacity = { { READY, 0 }, { READY + 0.12, 255 }, { GO - 0.12, 255 }, { GO, 0 } },
            },
            go = {
                scale = { { GO, 0.4 }, { GO + 0.22, 1.25, "backOut" }, { DONE - 0.2, 1.3 }, { DONE, 1.7, "quadIn" } },
                opacity = { { GO, 0 }, { GO + 0.08, 255 }, { DONE - 0.2, 255 }, { DONE, 0 } },
            },
            rays = { rotation = { { GO, 0 }, { DONE, 30 } } },
            calls = { { READY, "sound:ui_ready" }, { GO, "sound:ui_go" }, { DONE, "readyGoEnd" } },
        },
    },
}
