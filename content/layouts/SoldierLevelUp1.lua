-- The level-up screen: a list of portraits, the chosen one in a glade, and its present and next level.
-- The code adds the list, the figure and the experience bar to the frame, so their anchors are its direct children.
local kit = include "kit"

local function picture(name) return "texture/LevelUp2.pkg/" .. name .. ".png" end

local LIST_X, GLADE_X, CARD_X = 116, 346, 694
local CARD, ROW = { 372, 182 }, 38
local FIGURE = { GLADE_X, 220 }

local function attributes(prefix, color)
    local rows = {}
    for row = 1, 3 do
        local y = 108 - (row - 1) * ROW
        rows[row] = {
            kit.ink { member = prefix .. "AtrKey" .. row, fontSize = 32, anchor = { 0, 0.5 }, at = { 26, y }, fit = 200 },
            kit.heading { member = prefix .. "AtrValue" .. row, color = color, fontSize = 38, anchor = { 1, 0.5 }, at = { "100%-26", y }, fit = 120 },
        }
    end
    return rows
end

local function cardTitle(text, color)
    return kit.heading { text = text, color = color, fontSize = 40, anchor = { 0, 0.5 }, at = { 24, 152 } }
end

local function levelTitle(member)
    return { cardTitle("$levelUpLevel", kit.AMBER),
             kit.heading { member = member, color = kit.AMBER, fontSize = 40, anchor = { 0, 0.5 }, at = { 136, 152 } } }
end

-- What the next level's card says when that level is not for sale.
local function notice(member, icon, text)
    return Sprite { member = member, picture = picture "clear", at = { "50%", 74 }, visible = false,
        kit.icon { icon = icon, at = { "50%", 24 }, scale = 1.3 },
        kit.ink { text = text, fontSize = 30, at = { "50%", -30 }, fit = 330 },
    }
end

local function arrow(handler, y, rotation)
    return kit.button { handler = handler, tone = "Wood", size = { 102, 56 }, at = { LIST_X, y },
        kit.icon { icon = "up", at = { "50%", "50%+4" }, rotation = rotation, scale = 0.8 },
    }
end

-- Twinkles that fly out of the glade when a level is bought.
local FLASH = 0.3
local sparks, sparkTracks = {}, {}
for i, reach in ipairs { { -120, 90 }, { -70, 170 }, { 0, 200 }, { 76, 164 }, { 124, 80 }, { -110, -20 }, { 112, -30 } } do
    sparks[i] = kit.icon { icon = "twinkle", id = "spark" .. i, at = { GLADE_X, 300 }, z = 102, scale = 0, color = kit.AMBER }
    sparkTracks["spark" .. i] = {
        move = { { FLASH, { 0, 0 } }, { 0.95, reach, "cubicOut" } },
        scale = { { FLASH, 0 }, { 0.45, 1.4 }, { 0.95, 0, "quadIn" } },
        rotation = { { FLASH, 0 }, { 0.95, reach[1] } },
    }
end

-- One card folds away, and the other unfolds in its place.
local function flip(from, to, calls)
    return {
        [from] = { visible = { { 0, true }, { 0.1, false } }, scaleX = { { 0, 1 }, { 0.1, 0, "quadIn" } } },
        [to] = { visible = { { 0, false }, { 0.1, true } }, scaleX = { { 0.1, 0 }, { 0.24, 1, "backOut" } } },
        calls = calls,
    }
end

return { class = "SoldierLvUpLayer",
    kit.shade(),
    Node { id = "window", at = kit.CENTRE, cascade = true,
        -- On narrower windows the screen scales it to the window's width, which lowers its top as much.
        Node { member = "m_nFrameNode", size = { 960, 640 }, anchor = 0.5, scale = 0.9,
            kit.board { size = { 904, 594 }, at = { 480, 305 } },
            kit.icon { icon = "corner", at = { 40, 588 } },
            kit.icon { icon = "corner", at = { 920, 30 }, rotation = 180 },
            Node { member = "m_pTableViewPositionNode", size = { 102, 400 }, at = { LIST_X, 307 } },
            kit.card { size = { 716, 530 }, at = { 540, 307 } },

            Sprite { member = "m_pBackSp", picture = picture "glade", at = { GLADE_X, 346 } },
            kit.icon { icon = "rays", id = "rays", at = { GLADE_X, 320 }, color = kit.AMBER, opacity = 0 },
            Node { member = "m_pAnimLocationSp", at = FIGURE },
            kit.icon { icon = "glow", member = "m_pWhite", at = { GLADE_X, 310 }, scale = 0, additive = true },
            sparks,

            kit.well { member = "m_pNormalViewNode", size = CARD, at = { CARD_X, 443 },
                levelTitle "m_pCurLv",
                attributes("m_pCurLv", kit.CREAM),
                kit.icon { icon = "leaf", member = "m_pExpBarBack02", at = { 30, 110 }, scale = 0.6, flipX = true },
                kit.icon { icon = "leaf", member = "m_pExpBarBack03", at = { "100%-30", 110 }, scale = 0.6 },
            },
            Node { id = "groove", Sprite { member = "m_pExpBarBack01", picture = picture "expGroove", at = { CARD_X, 457 } } },
            kit.well { member = "m_pTipsViewNode", size = CARD, at = { CARD_X, 443 }, visible = false,
                levelTitle "m_pCurLvTips",
                kit.ink { member = "m_pTipsContent", fontSize = 30, at = { "50%", 72 }, fit = 344 },
            },
            kit.well { size = CARD, at = { CARD_X, 250 },
                cardTitle("$levelUpNext", "#b7dc6a"),
                attributes("m_pNextLv", "#b7dc6a"),
                notice("m_pDisableSp", "lock", "$levelUpNotOwned"),
                notice("m_pLvMaxSp", "star", "$levelUpHighest"),
                kit.icon { icon = "lock", member = "m_pLvLockSp", at = { "100%-40", 150 }, visible = false },
            },

            kit.ink { text = "$levelUpWait", fontSize = 28, anchor = { 0, 0.5 }, at = { 206, 122 }, fit = 104 },
            kit.pill { size = { 170, 36 }, at = { 409, 122 },
                kit.icon { icon = "clock", at = { 10, "50%" } },
                kit.heading { member = "m_pLeftCoolDown", fontSize = 30, at = { "50%+14", 4 } },
            },
            kit.ink { member = "m_pRightCoolDown", color = kit.FADED, fontSize = 25, anchor = { 0, 0.5 }, at = { 206, 78 }, fit = 290 },

            kit.ribbon { label = "m_pSelName", width = 400, at = { 480, 586 } },
            Menu {
                arrow("onUpArrowClick", 540, 0),
                arrow("onDownArrowClick", 72, 180),
                kit.roundButton { handler = "onTipsClick", at = { 844, 503 }, scale = 0.68,
                    kit.icon { icon = "help", member = "m_pTipsSp", at = { "50%", "50%+2" } },
                },
                kit.priceButton { member = "m_pLvUpBtn", handler = "onClickLvUp", text = "$levelUpBuy", label = "m_pPrice", at = { CARD_X, 101 } },
                kit.button { member = "m_pLockMenuItem", handler = "onClickLock", sound = "ui_open", tone = "Amber", icon = "lock",
                             text = "$levelUpUnlock", fontSize = 46, size = { 372, 88 }, at = { CARD_X, 101 }, visible = false },
                kit.closeButton { handler = "onClickX", sound = "ui_close", at = { 914, 588 } },
            },
        },
    },

    -- Over the lobby's own gem counter, exactly, so that the frame never half hides it at any width.
    kit.counter { icon = "gem", label = "m_pDiamondNum", width = 150, at = { 104, "100%-40" } },

    timelines = {
        show = kit.popIn { calls = { { 0, "sound:ui_open" } } },
        showInfo = with(flip("m_pNormalViewNode", "m_pTipsViewNode", { { 0.1, "callShowInfo" }, { 0.24, "infoFinish" } }),
                        { groove = { visible = { { 0, false } } } }),
        InfoToNormal = with(flip("m_pTipsViewNode", "m_pNormalViewNode", { { 0.1, "callShowNormal" }, { 0.24, "backFinish" } }),
                            { groove = { visible = { { 0, false }, { 0.24, true } } } }),
        -- Starting it puts the tips away, which the screen must be told.
        upgrade = with(sparkTracks, {
            m_pWhite = { scale = { { 0, 0 }, { FLASH, 5, "quadIn" }, { 0.7, 5.5 } }, opacity = { { FLASH, 255 }, { 0.7, 0 } } },
            rays = { opacity = { { 0.2, 0 }, { FLASH, 255 }, { 0.7, 255 }, { 1, 0 } }, rotation = { { 0, 0 }, { 1, 70 } } },
            m_pNormalViewNode = { scale = { { FLASH, 1 }, { 0.4, 1.06 }, { 0.6, 1, "backOut" } } },
            calls = { { 0.15, "sound:ui_levelup" }, { FLASH, "newAvatar" }, { FLASH, "callShowNormal" }, { FLASH, "backFinish" },
                      { 1, "upgradeFinish" } },
        }),
    },
}
