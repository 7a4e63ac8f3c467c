-- The lobby: the level map, with the gems and the switches above it and the two upgrade buttons below.
local kit = include "kit"

local function art(name, fields) return Sprite(with({ picture = "texture/Lobby.pkg/" .. name .. ".png" }, fields)) end

local function upgradeButton(x, handler, figure, text, badge)
    return kit.button { handler = handler, tone = "Amber", size = { 232, 72 }, at = { x, 46 },
        art(figure, { anchor = { 0.5, 0 }, at = { 42, 8 } }),
        kit.heading { text = text, fontSize = 34, at = { 156, 41 }, fit = 124 },
        art("upgradeBadge", { member = badge, id = "badge", at = { "100%-10", "100%-6" }, visible = false }),
    }
end

-- Beside its button and pointing at it, below every marker of the map, so that it hides no flag, star or cave sign.
local function tip(x, member, id, text, mirrored)
    return art("tipBubble", { member = member, id = id, at = { x, 46 }, flipX = mirrored, visible = false,
        kit.ink { text = text, fontSize = 25, at = { mirrored and "50%-7" or "50%+7", 27 }, fit = 190 },
    })
end

local ARMY_X, BUILD_X = 132, "100%-132"
local ARMY_TIP_X, BUILD_TIP_X = 364, "100%-364"
local UP, DOWN, HOME = { 0, 110 }, { 0, -180 }, { 0, 0 }

return { class = "LobbyLayer", autoplay = "away",
    Layout { file = "BigMapBar", member = "backMap", at = { 480, 0 } },
    Menu { id = "top", member = "topControls",
        kit.counter { icon = "gem", label = "numberLabel", width = 150, at = { 104, "100%-40" } },
        kit.switch { member = "musicItem", handler = "onTurnMusic", icon = "music", ban = "musicBanSprite", at = { "100%-192", "100%-44" } },
        kit.switch { member = "effectItem", handler = "onTurnEffect", icon = "sound", ban = "effectBanSprite", at = { "100%-118", "100%-44" } },
        kit.roundButton { handler = "onClickHelp", sound = "ui_open", icon = "help", tone = "Green", at = { "100%-44", "100%-44" } },
    },
    Menu { id = "bottom", member = "bottomControls",
        upgradeButton(ARMY_X, "onClickSoldier", "armyFigure", "$lobbyCreatures", "m_pArmyBlink"),
        upgradeButton(BUILD_X, "onClickArchitecture", "buildFigure", "$lobbyBuildings", "m_pTrapBlink"),
        tip(ARMY_TIP_X, "m_pArmyTips", "armyTip", "$lobbyUpgradeTip", false),
        tip(BUILD_TIP_X, "m_pTrapTips", "buildTip", "$lobbyUpgradeTip", true),
    },

    timelines = {
        away = { top = { move = { { 0, UP } } }, bottom = { move = { { 0, DOWN } } } },
        Intro = {
            top = { move = { { 0, UP }, { 0.35, HOME, "backOut" } } },
            bottom = { move = { { 0, DOWN }, { 0.35, HOME, "backOut" } } },
            calls = { { 0.35, "introCallBack" } },
        },
        yindao = { loop = true,
            badge = { scale = kit.swing(1, 1.2, 1.6, 2) },
            armyTip = { move = kit.swing(HOME, { -7, 0 }, 1.6) },
            buildTip = { move = kit.swing(HOME, { 7, 0 }, 1.6) },
        },
        close = {
            top = { move = { { 0, HOME }, { 0.2, UP, "quadIn" } } },
            bottom = { move = { { 0, HOME }, { 0.2, DOWN, "quadIn" } } },
        },
    },
}
