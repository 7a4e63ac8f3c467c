-- The four regions, each as the layers sky, far, near and road, and the sky of the last stage. A file scene_REGION_LAYER picks one of them.
local kit = include "kit"

local WIDTH = { sky = 1280, far = 1600, near = 1920, road = 2560 }
-- Pulled past its end, the lane shows a tenth of the pull, and quick pulls add up: every layer goes on this far beyond
-- both of its ends, so that the view never runs out of scenery.
local BEYOND = 1280
local CYCLE = 24  -- seconds until everything that moves repeats
local HORIZON, VERGE = 244, 226  -- where things stand behind the lane's ground, and on its far edge
local FAR_BOTTOM = 220

-- The same numbers at every load: each call gives the next number of the series that `seed` starts.
local function series(seed)
    return function(range)
        if type(range) == "number" then return range end
        seed = (seed * 1103 + 12347) % 65521
        return range[1] + (range[2] - range[1]) * seed / 65521
    end
end

-- Makes the parts of one layer from the pictures of `pack`, and gathers their motion. What lies beyond the layer's
-- ends draws on a series of its own, so that the parts within them stay where they are.
local function painter(pack, width)
    local paint, count, extra = { motion = { length = CYCLE, loop = true } }, 0, 0
    local between, beyond = series(width), series(width + 1)

    local function sprite(name, fields)
        return Sprite(with({ picture = "texture/" .. pack .. ".pkg/" .. name .. ".png", anchor = { 0.5, 0 } }, fields))
    end

    -- A picture that repeats every `step` points. It is drawn a little wider, so that no seam can open.
    function paint.strip(name, step, y)
        local tiles, first = {}, 0
        while first > -BEYOND do first = first - step end
        for x = first, width + BEYOND - 1, step do
            tiles[#tiles + 1] = sprite(name, { anchor = 0, at = { x - 1, y } })
        end
        return tiles
    end

    -- A wide picture, with its mirror image on either side: the seams match.
    function paint.mirrored(picture, y)
        local fields = { picture = picture, anchor = 0 }
        return { Sprite(with(fields, { at = { 0, y } })), Sprite(with(fields, { at = { -width, y }, flipX = true })),
                 Sprite(with(fields, { at = { width, y }, flipX = true })) }
    end

    -- The `names` in turn, `gap` apart at height `y` and size `scale` (each a number or a range). `move` gives the
    -- tracks of one of them.
    function paint.row(names, how)
        local row = {}
        local function place(x, draw)
            local id, n
            if draw == between then
                count = count + 1
                id, n = "prop" .. count, count
            else
                extra = extra + 1
                id, n = "extra" .. extra, extra
            end
            row[#row + 1] = sprite(names[#row % #names + 1], {
                id = id, at = { x, draw(how.y) }, scale = draw(how.scale or { 0.85, 1.1 }),
                flipX = not how.unflipped and draw { 0, 1 } > 0.5, anchor = how.anchor,
            })
            paint.motion[id] = how.move and how.move(n)
        end

        local first = between(how.gap) * 0.4
        local x = first
        while x < width + 40 do
            place(x, between)
            x = x + between(how.gap)
        end
        while x < width + BEYOND do
            place(x, beyond)
            x = x + beyond(how.gap)
        end
        x = first - beyond(how.gap)
        while x > -BEYOND do
            place(x, beyond)
            x = x - beyond(how.gap)
        end
        return row
    end
    return paint
end

local function drift(n) return { move = kit.swing({ 0, 0 }, { 30 + n % 3 * 14, 0 }, CYCLE) } end
local function sway(n) return { rotation = kit.swing(-2, 3, CYCLE, 6 + n % 4) } end
local function turn(n) return { rotation = { { 0, 0 }, { CYCLE, n % 2 == 0 and 360 or -360 } } } end
local function gleam(n) return { opacity = kit.swing(255, 110, CYCLE, 2 + n % 3) } end
local function flit(n)
    return { move = kit.swing({ 0, 0 }, { 70 - n % 4 * 40, 24 + n % 3 * 16 }, CYCLE, 2 + n % 3), opacity = kit.swing(60, 255, CYCLE, 5 + n % 5) }
end

local function clouds(paint) return paint.row({ "cloud" }, { gap = { 230, 380 }, y = { 400, 520 }, scale = { 0.55, 1.1 }, move = drift }) end
local function motes(paint) return paint.row({ "mote" }, { gap = { 110, 260 }, y = { 250, 400 }, move = flit }) end

local regions = {
    meadow = { pack = "Meadow", sky = clouds,
        near = function(paint) return {
            paint.row({ "oak", "birch", "birch", "oak", "hay" }, { gap = { 170, 400 }, y = HORIZON, scale = { 0.7, 1 }, unflipped = true }),
            paint.row({ "bush", "fence", "bush" }, { gap = { 130, 300 }, y = HORIZON - 2, scale = { 0.65, 0.95 } }),
        } end,
        road = function(paint) return {
            paint.row({ "daisies", "rock", "poppies" }, { gap = { 120, 260 }, y = { VERGE - 6, VERGE + 10 }, scale = { 0.6, 0.85 } }),
            paint.row({ "grass", "daisies", "grass", "poppies" }, { gap = { 50, 130 }, y = { 10, 74 }, scale = { 0.9, 1.3 }, move = sway }),
            motes(paint),
        } end,
    },
    wood = { pack = "Wood",
        near = function(paint) return {
            paint.row({ "shaft" }, { gap = { 260, 420 }, y = HORIZON, unflipped = true, move = gleam }),
            paint.row({ "oak", "birch", "birch" }, { gap = { 220, 380 }, y = HORIZON - 4, scale = { 1, 1.1 }, unflipped = true }),
            paint.row({ "canopy" }, { gap = { 130, 180 }, y = { 510, 550 } }),
            paint.row({ "bush", "fern", "log", "fern" }, { gap = { 90, 210 }, y = HORIZON - 2, scale = { 0.7, 1 } }),
        } end,
        road = function(paint) return {
            paint.row({ "toadstools", "rock", "glowcaps" }, { gap = { 130, 280 }, y = { VERGE - 8, VERGE + 8 }, scale = { 0.65, 0.9 } }),
            paint.row({ "fern", "glowcaps", "fern", "toadstools" }, { gap = { 70, 170 }, y = { 0, 56 }, move = sway }),
            motes(paint),
        } end,
    },
    marsh = { pack = "Marsh", sky = clouds,
        near = function(paint) return {
            paint.row({ "oak", "birch" }, { gap = { 230, 430 }, y = HORIZON - 6, scale = { 0.75, 1.05 } }),
            paint.row({ "bush", "reeds", "reeds" }, { gap = { 70, 220 }, y = HORIZON - 6, scale = { 0.6, 0.95 } }),
            paint.row({ "mist" }, { gap = { 260, 420 }, y = { 236, 270 }, move = drift }),
        } end,
        road = function(paint) return {
            paint.row({ "lantern" }, { gap = { 520, 700 }, y = VERGE + 4, scale = 0.9 }),
            paint.row({ "pad", "lily", "pad" }, { gap = { 60, 170 }, y = { 8, 56 } }),
            paint.row({ "reeds" }, { gap = { 200, 420 }, y = { -10, 20 }, move = sway }),
            motes(paint),
        } end,
    },
    foundry = { pack = "Foundry", sky = clouds,
        near = function(paint) return {
            paint.row({ "cog" }, { gap = { 260, 480 }, y = { 310, 350 }, scale = { 0.6, 1.05 }, anchor = 0.5, move = turn }),
            paint.strip("wall", 320, HORIZON - 4),
            paint.row({ "boiler", "crane" }, { gap = { 340, 520 }, y = HORIZON - 2, unflipped = true }),
        } end,
        road = function(paint) return {
            paint.row({ "logs", "lantern", "drums" }, { gap = { 170, 330 }, y = VERGE + 8, scale = { 0.7, 0.85 } }),
            motes(paint),
        } end,
    },
    -- The last stage's sky: the Great Clock stands against it, and no cloud crosses its face.
    clock = { pack = "Foundry" },
}

return function(name, layer)
    local region = regions[name]
    local paint = painter(region.pack, WIDTH[layer])
    local base = {
        sky = layer == "sky" and paint.mirrored("scenery/" .. name .. "Sky.jpg", 0),
        far = layer == "far" and paint.mirrored("scenery/" .. name .. "Far.png", FAR_BOTTOM),
        road = layer == "road" and paint.strip("ground", 640, -1),
    }
    local children = { base[layer] or false, region[layer] and region[layer](paint) or false }
    return { class = "UISimple", children = children, timelines = { live = paint.motion }, autoplay = "live" }
end
