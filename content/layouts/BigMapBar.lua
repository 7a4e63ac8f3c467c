-- The level map. Places are given as in the painting (art/loose/map): x from the map's left end, y down from its top.
local kit = include "kit"

local WIDTH, HEIGHT = 3600, 640
local FLAG_FOOT, FLAG_MIDDLE = 22, 58

local PLOTS = {
    { 320, 430 }, { 480, 490 }, { 550, 340 }, { 690, 270 }, { 850, 410 },
    { 1050, 470 }, { 1200, 385 }, { 1340, 255 }, { 1490, 400 }, { 1700, 465 },
    { 1900, 340 }, { 2060, 465 }, { 2230, 370 }, { 2390, 260 }, { 2580, 400 },
    { 2780, 475 }, { 2930, 340 }, { 3090, 470 }, { 3235, 375 }, { 3430, 440 },
}
-- The last digit of a cave's stage decides how many stars open it; the sign only tells the player.
local CAVES = { { stage = 21, stars = 21, 395, 262 }, { stage = 22, stars = 51, 2375, 500 } }
local REGIONS = { { "$mapMeadow", 450 }, { "$mapWood", 1390 }, { "$mapMarsh", 2250 }, { "$mapFoundry", 3130 } }

local function place(x, y) return { x, HEIGHT - y } end

-- Once the last stage is won, the forest's banners fly from the Great Clock's towers (as painted in art/loose/map) and
-- its stopped face twinkles. The map shows this only then.
local CLOCK = { 3466, 342 }
local BANNERS = { { -74, 108, -6 }, { 0, 184, 3 }, { 63, 108, 7 } }
local TWINKLES = { { -30, 150, 0.5 }, { 28, 118, 0.35 }, { 36, 168, 0.4 } }
local function ending()
    local parts = {}
    for _, banner in ipairs(BANNERS) do
        parts[#parts + 1] = Sprite { picture = "texture/Lobby.pkg/normalFlag.png", anchor = { 0.5, 0 }, scale = 0.62,
                                     at = { banner[1], banner[2] }, rotation = banner[3] }
    end
    for _, twinkle in ipairs(TWINKLES) do
        parts[#parts + 1] = kit.icon { icon = "twinkle", at = { twinkle[1], twinkle[2] }, scale = twinkle[3],
                                       color = "#fff3a6", additive = true }
    end
    return Node { member = "ending", visible = false, at = place(CLOCK[1], CLOCK[2]), children = parts }
end

local markers = {}
for stage, plot in ipairs(PLOTS) do
    markers[#markers + 1] = {
        Layout { file = "FlagShow", tag = 100 + stage, at = place(plot[1], plot[2] + FLAG_FOOT) },
        kit.heading { text = "" .. stage, fontSize = 30, at = place(plot[1], plot[2]), z = 300 },
    }
end
for _, cave in ipairs(CAVES) do
    markers[#markers + 1] = {
        Layout { file = "HoleShow", tag = 100 + cave.stage, at = place(cave[1], cave[2]) },
        kit.counter { icon = "star", text = "" .. cave.stars, width = 92, scale = 0.7, at = place(cave[1] + 3, cave[2] + 8) },
    }
end

local names = {}
for i, region in ipairs(REGIONS) do
    -- The map slides each name along its region, so that the name of a region in view is never cut by the screen's edge.
    names[i] = kit.ribbon { member = "regionName:" .. (i - 1), text = region[1], width = 340, scale = 0.72, at = place(region[2], 122) }
end

return { class = "BigMapBar", size = { 960, HEIGHT }, anchor = { 0.5, 0 },
    -- A childless child of the map would end the search for a tapped marker, so everything else lies in here.
    Node {
        -- Clear: its width measures the map, and its height over the ground lifts the guide to the middle of a flag.
        Sprite { member = "sprBackground", picture = "texture/Lobby.pkg/mapRule.png", anchor = 0, at = { 0, FLAG_MIDDLE } },
        Sprite { member = "breakSp", picture = "texture/Lobby.pkg/mapRule.png" },
        Sprite { picture = "map/west.jpg", anchor = 0, at = { -64, 0 } },
        Sprite { picture = "map/middle.jpg", anchor = 0, at = { 1300, 0 } },
        Sprite { picture = "map/east.jpg", anchor = 0, at = { 2664, 0 } },
        names, ending(),
    },
    -- A group's tap box is centred on its position, hence the double size.
    Node { size = { 2 * WIDTH, 2 * HEIGHT }, children = markers },
}
