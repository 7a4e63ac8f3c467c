-- The interface kit, with what the pause screen, the result screen and the announcements share.
local kit = with(include "kit")

function kit.resultPicture(name) return "texture/GameResult.pkg/" .. name .. ".png" end

-- `art`: a picture of the result screen's pack.
function kit.sprite(fields) return kit.make("Sprite", { picture = kit.resultPicture(fields.art) }, fields, "art") end

-- The board of both screens: its left holds the battle's summary, and its right the offer.
kit.BOARD, kit.SUMMARY_X, kit.SUMMARY_WIDTH = { 810, 410 }, 260, 444
-- The battle's controls lie right behind these screens' buttons, so the shade is deeper than elsewhere.
kit.SHADE = 215

-- A dark strip for one star condition.
function kit.strip(fields)
    local outline = kit.sprite { art = "starToEarn", scale = 0.58, at = { 26, "50%" } }
    return kit.pill(kit.make(nil, { size = { kit.SUMMARY_WIDTH, 44 }, outline }, fields))
end

-- The card that proposes a level for gems. `sound` is the buy button's. `top` (361) and `height` (326) place it on the
-- board, and `art` (1) scales the picture that stands between the name and the description.
function kit.offer(fields)
    local top, height, art = fields.top or 361, fields.height or 326, fields.art or 1
    local STUMP_Y = 148
    return kit.card { member = "offerCard", size = { 280, height }, at = { 634, top - height / 2 },
        kit.icon { icon = "glow", color = kit.AMBER, opacity = 170, at = { "50%", STUMP_Y + 58 * art }, scale = 1.8 * art },
        kit.sprite { art = "stump", at = { "50%", STUMP_Y }, scale = 0.75 * art },
        Node { at = { "50%", STUMP_Y + 8 * art }, scale = 0.68 * art, ColorLayer { member = "m_pAniNode", size = { 0, 0 }, opacity = 0 } },
        kit.heading { member = "m_pNameLabel", fontSize = 34, color = kit.AMBER, at = { "50%", height - 26 }, fit = 250 },
        kit.ink { member = "m_pDesLabel", fontSize = 21, at = { "50%", 99 }, fit = 262 },
        Menu {
            kit.button { handler = "onClickBuy", sound = fields.sound, tone = "Amber", size = { 252, 62 }, at = { "50%", 41 },
                kit.heading { text = "$offerBuy", fontSize = 30, at = { 72, "50%+5" }, fit = 112 },
                Sprite { member = "diaSp", picture = "texture/Lobby.pkg/IconJems.png", at = { 152, "50%+4" }, scale = 0.75 },
                kit.heading { member = "m_pPriceLabel", fontSize = 32, at = { 203, "50%+5" }, fit = 68 },
            },
        },
    }
end

-- The places of the six collectables. The campaign has nothing to collect, so they stay out of sight.
function kit.collection(memberOf)
    local icons = {}
    for i = 1, 6 do icons[i] = Sprite { member = memberOf(i), picture = "texture/pause.pkg/notRequire.png", at = { i * 52, 0 } } end
    return Node { visible = false, icons }
end

-- A repeatable number from 0 to 1 for the `index`th of many things; `salt` gives another series.
function kit.scatter(index, salt) return (index * index * 0.137 + index * (0.618 + salt * 0.2713)) % 1 end

-- Twinkles about `at` that fly out by `reach` from the time `start`. Gives the nodes, and adds their keys to `tracks`.
function kit.burst(id, at, reach, start, tracks)
    local WAYS = { { 0, 1 }, { 0.7, 0.7 }, { 1, 0 }, { 0.7, -0.7 }, { 0, -1 }, { -0.7, -0.7 }, { -1, 0 }, { -0.7, 0.7 } }
    local nodes = {}
    for i, way in ipairs(WAYS) do
        local far = reach * (i % 2 == 0 and 1 or 0.75)
        nodes[i] = kit.icon { icon = "twinkle", id = id .. i, at = at, color = i % 2 == 0 and kit.AMBER or kit.CREAM, opacity = 0 }
        tracks[id .. i] = {
            move = { { start, { 0, 0 } }, { start + 0.5, { way[1] * far, way[2] * far }, "cubicOut" } },
            opacity = { { 0, 0 }, { start, 255, "step" }, { start + 0.5, 0, "cubicIn" } },
            scale = { { start, 1 }, { start + 0.5, 0.4 } },
        }
    end
    return nodes
end

return kit
