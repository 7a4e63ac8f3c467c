-- Offers to skip the wait between two upgrades. Its one price includes the level.
local kit = include "kit"

return { class = "FinishCoolDownLayer",
    kit.shade(),
    kit.window { size = { 540, 340 }, title = "$finishWaitTitle", titleWidth = 400,
        kit.icon { icon = "clock", at = { 92, 206 }, scale = 1.7 },
        kit.ink { member = "CD_hints", text = "$finishWaitHint", fontSize = 30, anchor = { 0, 0.5 }, at = { 142, 232 }, fit = 360 },
        kit.ink { member = "CD_hints02", text = "$finishWaitPrice", color = kit.FADED, fontSize = 26, align = "left", anchor = { 0, 0.5 },
                  at = { 142, 180 }, fit = 360 },
        Menu {
            kit.priceButton { handler = "onClickFinish", text = "$finishWaitBuy", label = "priceLabel", at = { "50%", 86 } },
            kit.closeButton { handler = "onClickX", sound = "ui_close" },
        },
    },
}
