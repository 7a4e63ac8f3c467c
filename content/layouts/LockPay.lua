-- What keeps a level locked, and the offer to open it at once. The price is `LockPayLayer::kPrice`.
local kit = include "kit"

return { class = "LockPayLayer",
    kit.shade(),
    -- Low enough that its title lies clear below the level-up screen's.
    kit.window { size = { 540, 400 }, at = { "50%", "50%-34" }, title = "$unlockEarlyTitle",
        kit.ink { member = "m_pTipsLabel", fontSize = 30, at = { "50%", 308 }, fit = 450 },
        kit.well { size = { 450, 100 }, at = { "50%", 228 },
            kit.icon { icon = "lock", at = { 50, "50%" }, scale = 1.4 },
            kit.ink { member = "m_pTargetLabel", fontSize = 32, at = { "50%+40", 70 }, fit = 330 },
            kit.heading { member = "m_pProgressLabel", color = kit.AMBER, fontSize = 40, at = { "50%+40", 30 } },
        },
        kit.ink { text = "$unlockEarlyOr", color = kit.FADED, fontSize = 26, at = { "50%", 152 }, fit = 450 },
        Menu {
            kit.priceButton { handler = "onClickLock", tone = "Amber", text = "$unlockEarlyBuy", price = "2000", at = { "50%", 86 } },
            kit.closeButton { handler = "onClickX", sound = "ui_close" },
        },
    },
}
