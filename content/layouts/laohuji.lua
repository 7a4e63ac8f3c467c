-- The slot machine. The code lays a reel over each of the three strips, beneath everything that has a `z`.
local kit = include "kit"

local SPIN_PRICE = 100
local STOPS = { 1, 3, 6 }   -- when the code stops the reels
-- Spin stands clear of every button of the battle beneath at every width: above the summon bar, which grows with the
-- window's width up to 120 high, and below the row of tower icons, which begins at 454.
local WINDOW_Y, WINDOW_HEIGHT = 342, 540
local SPIN_Y, REEL_Y, REEL_GAP = 120, 308, 103

local function picture(name) return "texture/LevelUp2.pkg/" .. name .. ".png" end

local reels = {}
for i, side in ipairs { { "Left", "left" }, { "Middle", "middle" }, { "Right", "right" } } do
    local x = 240 + (i - 2) * REEL_GAP
    reels[i] = {
        Sprite { member = "m_p" .. side[1] .. "TableSp", picture = picture "reel", at = { x, REEL_Y } },
        Sprite { member = "m_p" .. side[1] .. "TopBlock", picture = picture "reelShade", at = { x, REEL_Y + 84 } },
        Sprite { member = "m_p" .. side[1] .. "DownBlock", picture = picture "reelShade", at = { x, REEL_Y - 84 }, flipY = true },
        kit.title { member = side[2] .. "NumLabel", id = "multiplier", color = kit.AMBER, fontSize = 64, at = { x, REEL_Y - 78 }, z = 503,
                    visible = false },
    }
end

local bulbs = {}
for i = 1, 6 do
    for _, x in ipairs { 46, 434 } do
        bulbs[#bulbs + 1] = Sprite { id = i % 2 == 0 and "evenBulb" or "oddBulb", picture = picture "bulb", at = { x, REEL_Y + (i - 3.5) * 52 } }
    end
end

local function withChasingBulbs(length, timeline)
    return with(timeline, { evenBulb = { opacity = kit.swing(255, 60, length, length * 3) },
                            oddBulb = { opacity = kit.swing(60, 255, length, length * 3) } })
end

local spinSounds = { { 0, "sound:snd_ui_button_paygem_01" } }
for _, time in ipairs { 0, 1.2, 2.4, 3.6, 4.8 } do spinSounds[#spinSounds + 1] = { time, "sound:ui_spin" } end
for reel = 1, 2 do spinSounds[#spinSounds + 1] = { STOPS[reel], "sound:ui_star" } end

local HIDDEN, SHOWN = { visible = { { 0, false } } }, { visible = { { 0, true } } }

-- The battle runs again as soon as the reels stand, so an ending lifts the shade and is soon over.
local function ending(length, banner, sound)
    return withChasingBulbs(length, {
        spin = HIDDEN, [banner] = with(SHOWN, { scale = { { 0, 0 }, { 0.3, 1, "backOut" } } }),
        multiplier = with(SHOWN, { scale = { { 0, 0 }, { 0.3, 1, "backOut" } } }),
        shade = { opacity = { { 0, kit.DIM }, { 0.4, 0 } } },
        window = { scale = { { length - 0.2, 1 }, { length, 0.8, "backIn" } }, opacity = { { length - 0.15, 255 }, { length, 0 } } },
        calls = { { 0, "sound:" .. sound }, { length, "disappearFinish" } },
    })
end

local function banner(id, text, color)
    return kit.title { id = id, text = text, color = color, fontSize = 60, at = { "50%", SPIN_Y + 2 }, fit = 390, visible = false }
end

return { class = "GamblingMachine", properties = { spinPrice = SPIN_PRICE },
    kit.shade(),
    kit.icon { icon = "rays", id = "rays", at = kit.CENTRE, color = kit.AMBER, scale = 3.4, opacity = 0 },
    kit.board { id = "window", size = { 480, WINDOW_HEIGHT }, at = { "50%", WINDOW_Y }, cascade = true,
        kit.icon { icon = "corner", at = { 14, "100%-14" } },
        kit.icon { icon = "corner", at = { "100%-14", 22 }, rotation = 180 },
        kit.ribbon { text = "$slotsTitle", at = { "50%", "100%-14" } },
        kit.text { text = "$slotsAbout", fontSize = 28, at = { "50%", 474 }, fit = 400 },
        bulbs,
        reels,
        Sprite { member = "frameNode", picture = picture "reelFrame", at = { "50%", REEL_Y }, z = 500 },
        Sprite { member = "yellowLeftFrame", picture = picture "reelPointer", at = { 74, REEL_Y }, z = 501 },
        Sprite { member = "yellowRightFrame", picture = picture "reelPointer", at = { 406, REEL_Y }, z = 502, flipX = true },
        kit.text { text = "$slotsPrizes", color = kit.AMBER, fontSize = 26, at = { "50%", 42 }, fit = 410 },
        banner("spinning", "$slotsSpinning", kit.CREAM),
        banner("prize", "$slotsPrize", kit.CREAM),
        banner("jackpot", "$slotsJackpot", kit.AMBER),
        Menu { member = "buttons",
            kit.priceButton { id = "spin", handler = "onClickStart", sound = false, text = "$slotsSpin", price = "" .. SPIN_PRICE,
                              size = { 320, 84 }, at = { "50%", SPIN_Y } },
            kit.closeButton { member = "closeButton", handler = "onClickX", sound = false },
        },
    },

    timelines = {
        chuxian = kit.popIn { calls = { { 0, "sound:ui_unlock" } } },
        normal = withChasingBulbs(STOPS[3], { spin = HIDDEN, spinning = SHOWN, calls = spinSounds }),
        putongzhuangtai = ending(2, "prize", "ui_levelup"),
        dajiangchuxian = with(ending(3, "jackpot", "ui_jackpot"), {
            rays = { opacity = { { 0, 0 }, { 0.2, 255 }, { 2.6, 255 }, { 3, 0 } }, rotation = { { 0, 0 }, { 3, 120 } } },
        }),
    },
}
