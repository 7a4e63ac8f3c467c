-- The choice of buildings and creatures before a battle. It stays below the radar and the pause button.
local kit = include "kit"

local LEFT, RIGHT, SLOT_SPACING = 40, 690, 94
-- Seven whole cells show; the rest of a row is reached by dragging it, which the arrow in the row's end says.
local TABLE_WIDTH = 7 * 84

local function picture(name) return "texture/Traps.pkg/" .. name .. ".png" end

-- A row of slots at height `y` with its caption, over the table of all there is. `name` is "Up" or "Down".
local function side(name, caption, slotCount, y)
    local slots = {}
    for index = 0, slotCount - 1 do
        slots[index + 1] = Sprite { member = "m_p" .. name .. "Btn:" .. index, picture = picture "chosenSlot",
                                    at = { RIGHT - 46 - SLOT_SPACING * (4 - index), y } }
    end
    return {
        kit.heading { text = caption, color = kit.AMBER, fontSize = 40, fit = 172, anchor = { 0, 0.5 }, at = { LEFT + 2, y + 12 } },
        kit.ink { text = caption .. "Limit", fontSize = 25, fit = 172, anchor = { 0, 0.5 }, at = { LEFT + 4, y - 20 } },
        slots,
        kit.well { size = { RIGHT - LEFT, 94 }, anchor = 0, at = { LEFT, y - 146 } },
        Node { member = "m_p" .. name .. "Table", size = { TABLE_WIDTH, 82 }, at = { LEFT + 6, y - 141 } },
        kit.icon { icon = "back", flipX = true, color = kit.FADED, scale = 0.9, at = { (LEFT + 6 + TABLE_WIDTH + RIGHT) / 2, y - 99 } },
        Sprite { member = "m_p" .. name .. "Light", picture = picture "emptyChoice", at = { RIGHT - 234, y }, visible = false, cascade = true,
            kit.heading { text = "$selectOne", fontSize = 36, fit = 400, at = { "50%", "50%+2" } },
        },
    }
end

local flash = {
    opacity = { { 0, 0 }, { 0.1, 255 }, { 1.4, 255 }, { 1.8, 0 } },
    move = { { 0, { 0, 0 } }, { 0.06, { -9, 0 } }, { 0.14, { 8, 0 } }, { 0.22, { -5, 0 } }, { 0.3, { 0, 0 } } },
}

return { class = "shoudongxuanze",
    kit.shade(),
    kit.window { size = { 730, 530 }, at = { "50%", 298 }, title = "$selectTitle", titleWidth = 440,
        side("Up", "$selectBuildings", 4, 428),
        side("Down", "$selectCreatures", 5, 226),
        Menu { kit.button { handler = "onClickContinue", text = "$selectContinue", size = { 240, 76 }, fontSize = 42, at = { "50%", 26 } } },
    },

    timelines = {
        tishidonghua = { m_pUpLight = flash, m_pDownLight = flash },
        -- Runs as the window hides, so that no warning is left on it.
        xuanbingchuxian = { m_pUpLight = { opacity = { { 0, 0 } } }, m_pDownLight = { opacity = { { 0, 0 } } } },
    },
}
