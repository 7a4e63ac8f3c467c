-- The help: one page on the battle and one on what lies between battles. The first page covers the second.
local kit = include "kit"

local COLUMN = 244

local function page(member, picture, topics, hint)
    local columns = {}
    for i, topic in ipairs(topics) do
        local x = 126 + (i - 1) * COLUMN
        columns[i] = {
            kit.heading { text = "$help" .. topic, color = kit.AMBER, fontSize = 34, at = { x, 246 }, fit = COLUMN - 24 },
            kit.ink { text = "$help" .. topic .. "Text", fontSize = 23, anchor = { 0.5, 1 }, at = { x, 220 }, wrap = COLUMN - 18 },
        }
    end
    return Sprite { member = member, picture = picture, at = { "50%", "50%-12" },
        columns,
        kit.well { size = { 600, 58 }, at = { "50%", 37 },
            kit.ink { text = hint, fontSize = 22, at = kit.CENTRE, wrap = 580 },
        },
    }
end

return { class = "HelpLayer",
    kit.shade(),
    kit.window { size = { 812, 560 }, at = { "50%", "50%-10" }, title = "$helpTitle",
        page("secondHelp", "help/campaign.png", { "Stars", "Upgrade", "Caves" }, "$helpCampaignHint"),
        page("firstHelp", "help/battle.png", { "Summon", "Build", "Win" }, "$helpBattleHint"),
        Menu {
            kit.roundButton { member = "menuLeft", handler = "onClickPre", icon = "back", tone = "Green", at = { 66, 68 } },
            kit.roundButton { member = "menuRight", handler = "onClickNext", tone = "Green", at = { "100%-66", 68 },
                kit.icon { icon = "back", flipX = true, at = { "50%", "50%+2" } },
            },
            kit.closeButton { handler = "onClickExit", sound = "ui_close" },
        },
    },
}
