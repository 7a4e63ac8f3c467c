-- The screen after a battle. The board drops in, the stars land one by one, the gems are counted, and then come the
-- announcements and the menu.
local kit = include "resultKit"

local FIRST_STAR, STAR_GAP, STAR_FALL = 0.65, 0.4, 0.22
local IDLE_LENGTH, CONFETTI = 6, 28
-- The buttons stand inside the board's foot, above the summon bar (which grows with the window, to y 131 at 1280) and
-- the hero's pad, and in the same places after a win and a loss: a tap meant for the battle as it ends opens nothing.
local BOARD_Y, BUTTON_Y, BUTTON_HEIGHT = 314, 60, 56
-- All four captions are set in one size. The upgrade buttons carry their arrow on a corner, which leaves their longer
-- words the room that the other two give their icons.
local CREATURES_X, BUILDINGS_X, REPLAY_X, MAP_X = 117, 317, 511, 699
local UPGRADE_WIDTH, WAY_WIDTH, CAPTION_SIZE = 190, 178, 30
local CONDITIONS_Y, GEMS_Y, ADVICE_Y, TITLE_DROP = 344, 168, 105, 9

----------------------------------------------------------------------------------------------------------- The board

local sockets, stars, starTracks, conditions = {}, {}, {}, {}
for i = 1, 3 do
    local place = { at = { (i - 2) * 104, i == 2 and 10 or 0 }, rotation = (i - 2) * 14, scale = i == 2 and 1.1 or 0.9 }
    local lands = FIRST_STAR + (i - 1) * STAR_GAP + STAR_FALL
    starTracks[i] = {
        ["starIcon:" .. i - 1] = {
            scale = { { lands - STAR_FALL, 3 }, { lands, place.scale * 0.85, "quadIn" }, { lands + 0.25, place.scale, "backOut" } },
            opacity = { { lands - STAR_FALL, 0 }, { lands - 0.08, 255 } },
        },
    }
    sockets[i] = kit.icon(with(place, { icon = "starLargeEmpty" }))
    stars[i] = {
        kit.icon(with(place, { icon = "starLarge", member = "starIcon:" .. i - 1 })),
        kit.burst("starSpark" .. i, place.at, 100, lands, starTracks[i]),
    }
    conditions[i] = kit.strip { at = { 0, (1 - i) * 52 },
        kit.icon { icon = "star", member = "starSmall:" .. i - 1, scale = 0.7, at = { 26, "50%" } },
        kit.text { member = "content:" .. i - 1, fontSize = 26, anchor = { 0, 0.5 }, at = { 50, "50%" }, fit = 300,
                   fitTogether = "conditions" },
        kit.heading { member = "starPro:" .. i - 1, fontSize = 30, anchor = { 1, 0.5 }, at = { "100%-18", "50%" }, fit = 52,
                      fitTogether = "progress" },
        kit.icon { icon = "star", member = "gap:" .. i - 1, scale = 0.8, at = { 26, "50%" } },
    }
end

local winTitle = Node { member = "winTitleNode", at = { "50%", "100%-" .. TITLE_DROP },
    kit.ribbon { text = "", width = 440, kit.title { text = "$resultWon", color = kit.AMBER, fontSize = 60, at = { "50%", 52 } } },
}
local loseTitle = Node { member = "loseTitleNode", at = { "50%", "100%-" .. TITLE_DROP },
    kit.ribbon { text = "", width = 440, picture = kit.resultPicture "ribbonLost",
        kit.title { text = "$resultLost", fontSize = 60, at = { "50%", 52 } },
    },
    kit.text { text = "$resultAdvice", color = kit.AMBER, fontSize = 23, at = { kit.SUMMARY_X - kit.BOARD[1] / 2, ADVICE_Y - kit.BOARD[2] + TITLE_DROP }, fit = kit.SUMMARY_WIDTH },
}

-- They stand behind the board's top edge. A timeline shows the side that won.
local victors = Node { id = "forest", at = { "50%", "100%" }, z = -1, visible = false,
    kit.sprite { art = "cheering", id = "hopper", anchor = { 0.5, 0 }, at = { -300, -22 }, scale = 0.8 },
    kit.sprite { art = "cheeringWisp", id = "floater", anchor = { 0.5, 0 }, at = { 300, -30 }, scale = 0.8, flipX = true },
}
local invaders = Node { id = "clockwork", at = { "50%", "100%" }, z = -1, visible = false,
    kit.sprite { art = "cog", id = "cog", at = { -300, 6 } },
    kit.sprite { art = "cog", id = "smallCog", at = { -352, 0 }, scale = 0.55 },
    kit.sprite { art = "gloating", id = "hopper", anchor = { 0.5, 0 }, at = { 300, -22 }, scale = 0.8, flipX = true },
}

local gems = Node { member = "diamondNode", at = { kit.SUMMARY_X, GEMS_Y },
    kit.icon { icon = "glow", color = kit.GEM, opacity = 130, at = { -110, 0 }, scale = 1.3 },
    kit.sprite { art = "gemHeap", id = "heap", at = { -110, 0 } },
    kit.text { text = "$resultGems", color = kit.GEM, fontSize = 28, anchor = { 0, 0.5 }, at = { -36, 34 } },
    kit.title { member = "diamondLabel", text = "0", fontSize = 76, anchor = { 0, 0.5 }, at = { -38, -14 }, fit = 250 },
}

local function experiencePage()
    local slots = {}
    for i = 0, 5 do
        slots[i + 1] = Node { at = { 96 + i % 2 * 370, 296 - (i - i % 2) * 52 },
            Sprite { member = "monsterIcon:" .. i, picture = "texture/Monster.pkg/monsterLock.png" },
            Node { member = "monsterExpProNode:" .. i, at = { 136, -4 }, kit.pill { size = { 166, 36 }, at = { 0, -10 } } },
            kit.heading { member = "lv:" .. i, fontSize = 28, anchor = { 0, 0.5 }, at = { 56, 24 } },
            kit.heading { member = "addExpLabel:" .. i, color = kit.AMBER, fontSize = 28, anchor = { 1, 0.5 }, at = { 216, 24 } },
            kit.icon { icon = "up", member = "lvIcon:" .. i, color = kit.AMBER, at = { 246, -14 }, visible = false },
            kit.icon { icon = "lock", member = "lvLockIcon:" .. i, at = { 246, -14 }, visible = false },
        }
    end
    return kit.board { member = "monsterExpNode", size = kit.BOARD, at = kit.CENTRE, visible = false, slots,
        kit.ribbon { text = "$resultExperience", width = 440, at = { "50%", "100%-4" } },
    }
end

local function upgradeButton(handler, text, x)
    return kit.button { handler = handler, text = text, tone = "Wood", fontSize = CAPTION_SIZE, size = { UPGRADE_WIDTH, BUTTON_HEIGHT }, at = { x, BUTTON_Y },
        kit.icon { icon = "up", at = { 12, "100%-10" }, scale = 0.62 },
    }
end

local menu = Menu { member = "menuNode",
    upgradeButton("onClickSoldier", "$lobbyCreatures", CREATURES_X),
    upgradeButton("onClickStudy", "$lobbyBuildings", BUILDINGS_X),
    kit.button { member = "replayItem", handler = "onReplayItemUp", text = "$resultReplay", icon = "replay", fontSize = CAPTION_SIZE, tone = "Amber", size = { WAY_WIDTH, BUTTON_HEIGHT }, at = { REPLAY_X, BUTTON_Y } },
    kit.button { member = "lobbyItem", handler = "onLobbyItemUp", text = "$resultMap", icon = "map", fontSize = CAPTION_SIZE, size = { WAY_WIDTH, BUTTON_HEIGHT }, at = { MAP_X, BUTTON_Y } },
    kit.button { member = "nextItem", handler = "onNextItemUp", text = "$resultNext", size = { WAY_WIDTH, BUTTON_HEIGHT }, at = { MAP_X, BUTTON_Y }, visible = false },
    kit.button { member = "nextLevelItem", handler = "onNextLevelItemUp", text = "$resultNext", size = { WAY_WIDTH, BUTTON_HEIGHT }, at = { MAP_X, BUTTON_Y }, visible = false },
}

-------------------------------------------------------------------------------------------------------- The timelines

-- Leaves and petals wait above the window, and drift down behind the board for as long as a victory is on show.
local confetti, falling = {}, {}
local PETAL_COLORS = { kit.AMBER, "#f4a3c0", kit.CREAM }
for i = 1, CONFETTI do
    local id, start, spin = "confetti" .. i, kit.scatter(i, 1) * 2.6, i % 2 == 0 and 500 or -420
    local ends = start + 2.4 + kit.scatter(i, 2)
    local fields = { id = id, at = { (i - 0.5) * 100 / CONFETTI .. "%", "100%+30" } }
    confetti[i] = i % 4 == 0 and kit.icon(with(fields, { icon = "leaf", scale = 0.8 }))
        or kit.sprite(with(fields, { art = "petal", color = PETAL_COLORS[i % 4] }))
    falling[id] = {
        move = { { start, { 0, 0 } }, { ends, { kit.scatter(i, 3) * 160 - 80, -710 } } },
        rotation = { { start, 0 }, { ends, spin } },
    }
end

local function hops(length, times) return { move = kit.swing({ 0, 0 }, { 0, 12 }, length, times) } end

-- What moves for `length` seconds while an outcome is on show. Each track ends where it began.
local function celebration(length, beats)
    return {
        forest = { visible = { { 0, true } } },
        bigPanelBkg = { visible = { { 0, true } }, rotation = { { 0, 0 }, { length, 30 * beats / 4 } } },
        hopper = hops(length, beats * 2),
        floater = hops(length, beats / 2),
    }
end

local function gloating(length, beats)
    return {
        clockwork = { visible = { { 0, true } } },
        cog = { rotation = { { 0, 0 }, { length, 45 * beats / 2 } } },
        smallCog = { rotation = { { 0, 0 }, { length, -45 * beats } } },
        hopper = hops(length, beats),
    }
end

local gemSparkNodes
local function opening(won, starCount, multiplied)
    local count = FIRST_STAR + starCount * STAR_GAP + 0.15
    local length = count + 0.9
    local timeline = with(won and celebration(length, 4) or gloating(length, 2), {
        length = length, next = won and "celebrate" or "brood",
        shade = { opacity = { { 0, 0 }, { 0.3, kit.SHADE } } },
        window = { move = { { 0, { 0, 600 } }, { won and 0.45 or 0.7, { 0, 0 }, won and "backOut" or "bounceOut" } } },
        diamondLabel = { scale = { { 0, 1 }, { count, 1.5, "step" }, { count + 0.35, 1, "backOut" } } },
        heap = { scale = { { count, 1 }, { count + 0.1, 1.25 }, { count + 0.4, 1, "backOut" } } },
    })
    local calls = { { 0, won and "sound:ui_win" or "sound:ui_lose" } }
    for i = 1, starCount do
        timeline = with(timeline, starTracks[i])
        calls[#calls + 1] = { FIRST_STAR + (i - 1) * STAR_GAP + STAR_FALL, "sound:ui_star" }
    end
    calls[#calls + 1] = { count, "calDiamond" }
    if won then
        gemSparkNodes = kit.burst("gemSpark", { kit.SUMMARY_X - 110, GEMS_Y }, 90, count, timeline)
        calls[#calls + 1] = { count, "sound:ui_count" }
    end
    if multiplied then calls[#calls + 1] = { count + 0.6, "beginAddAni" } end
    calls[#calls + 1] = { count + 0.8, "callMonster" }
    timeline.calls = calls
    return timeline
end

local timelines = {
    lose = opening(false, 0), losex3 = opening(false, 0, true),
    celebrate = with(celebration(IDLE_LENGTH, 8), falling, { loop = true }),
    brood = with(gloating(IDLE_LENGTH, 4), { loop = true }),
    monster = {
        monsterExpNode = { scale = { { 0, 0.8 }, { 0.24, 1, "backOut" } } },
        calls = { { 0.25, "addMonsterExpBegin" }, { 1.5, "addMonsterExpEnd" } },
    },
}
for starCount = 0, 3 do
    timelines["win" .. starCount] = opening(true, starCount)
    timelines["win" .. starCount .. "x3"] = opening(true, starCount, true)
end

return { class = "GameResultLayer",
    properties = { lobbyXPos0 = MAP_X, replayXPos0 = REPLAY_X, lobbyXPos1 = MAP_X, replayXPos1 = REPLAY_X },
    kit.shade { opacity = kit.SHADE },
    confetti,
    kit.board { id = "window", size = kit.BOARD, at = { "50%", BOARD_Y },
        kit.icon { icon = "rays", member = "bigPanelBkg", color = kit.AMBER, at = { "50%", "100%+40" }, scale = 2.6, z = -2, visible = false },
        victors, invaders,
        Node { member = "starContentNode", at = { kit.SUMMARY_X, CONDITIONS_Y }, conditions },
        gems, gemSparkNodes,
        kit.collection(function(i) return "collectionIcon:" .. i - 1 end),
        kit.offer { top = 367, height = 268, art = 0.72 },
        winTitle, loseTitle,
        Node { member = "starIconNode", at = { "50%", "100%+52" }, sockets, stars },
        experiencePage(),
        menu,
    },
    timelines = timelines,
}
