-- The interface kit: what every screen is made of. Each function takes the fields of the node it makes, children
-- included, plus those named above it.
local kit = {}

kit.INK, kit.CREAM, kit.AMBER, kit.GEM = "#4a2f1b", "#fff6dc", "#ffcf4a", "#9be6f5"
kit.GOOD, kit.BAD, kit.FADED = "#3f7f2f", "#c8372b", "#8f7350"
kit.CLICK = "snd_ui_button_click_01"
kit.CENTRE = { "50%", "50%" }

function kit.picture(name) return "texture/Kit.pkg/" .. name .. ".png" end

-- `fields` over `defaults`, without the fields named after them. The children of `defaults` come first.
local function make(class, defaults, fields, ...)
    local node = { class = class }
    for _, source in ipairs { defaults, fields } do
        for key, value in pairs(source) do
            if type(key) == "string" then node[key] = value end
        end
        for index = 1, #source do node[#node + 1] = source[index] or false end
    end
    for _, own in ipairs { ... } do node[own] = nil end
    return node
end
kit.make = make

---------------------------------------------------------------------------------------------------------------- Text

local function label(font, color)
    return function(fields) return make("BitmapLabel", { font = "fonts/" .. font .. ".fnt", color = color }, fields) end
end

kit.title = label("title", kit.CREAM)      -- the largest words on a screen
kit.heading = label("display", kit.CREAM)  -- captions and numbers, on anything
kit.text = label("text", kit.CREAM)        -- sentences on wood or over a picture
kit.ink = label("plain", kit.INK)          -- sentences on parchment

-------------------------------------------------------------------------------------------------------------- Frames

local function frame(name, insets)
    return function(fields) return make("NineSlice", { picture = kit.picture(name), insets = insets }, fields) end
end

kit.panel = frame("panel", 48)                 -- parchment in a wooden frame 28 thick
kit.board = frame("board", 48)                 -- the same frame around dark wood
kit.plank = frame("plank", 20)                 -- a plain wooden bar
kit.card = frame("card", 18)                   -- a raised piece of parchment
kit.well = frame("well", 15)                   -- a hollow in parchment
kit.pill = frame("pill", { 20, 17, 20, 17 })   -- a dark hollow for a number, 36 high

-- `icon`: a picture of the kit.
function kit.icon(fields) return make("Sprite", { picture = kit.picture(fields.icon) }, fields, "icon") end

-- A title on a green ribbon: `text`, `width` (360), and `label` for the member name of its text.
function kit.ribbon(fields)
    local width = fields.width or 360
    return make("NineSlice", {
        picture = kit.picture "ribbon", insets = { 60, 30, 60, 30 }, size = { width, 84 },
        kit.heading { member = fields.label, text = fields.text, at = { "50%", 50 }, fit = width - 100 },
    }, fields, "text", "width", "label")
end

-- A number behind an icon: `icon`, `width` (150), `text`, and `label` for the member name of the number.
function kit.counter(fields)
    local width = fields.width or 150
    return kit.pill(make(nil, {
        size = { width, 36 },
        kit.icon { icon = fields.icon, at = { 10, "50%" } },
        kit.heading { member = fields.label, text = fields.text or "0", fontSize = 32, at = { "50%+12", "50%" }, fit = width - 52 },
    }, fields, "icon", "width", "text", "label"))
end

-- How deep a shade dims what is behind a window: enough that a screen or card left around a popup reads as put aside,
-- while the map or the battle still shows where the player stands.
kit.DIM = 200

-- Dims what is behind a window.
function kit.shade(fields) return make("ColorLayer", { id = "shade", color = "#101a12", opacity = kit.DIM }, fields or {}) end

-- A centred panel with leaves at its corners: `size`, and optionally a `title` (with `label`, `titleWidth`).
function kit.window(fields)
    return kit.panel(make(nil, {
        id = "window", at = kit.CENTRE, cascade = true,
        kit.icon { icon = "corner", at = { 14, "100%-14" } },
        kit.icon { icon = "corner", at = { "100%-14", 22 }, rotation = 180 },
        (fields.title or fields.label) and
            kit.ribbon { text = fields.title, label = fields.label, width = fields.titleWidth, at = { "50%", "100%-14" } } or false,
    }, fields, "title", "label", "titleWidth"))
end

------------------------------------------------------------------------------------------------------------- Buttons
-- They are menu items: put them in a Menu, or say `class = "ControlButton"`. `sound` joins the handler's name; it is
-- the click unless given, and `sound = false` is for screens whose handlers take none.

local function handlerOf(fields)
    if not fields.handler or fields.sound == false then return fields.handler end
    return fields.handler .. "#" .. (fields.sound or kit.CLICK)
end

local function button(defaults, fields)
    defaults.pressShift = { 0, -4 }
    local node = make("MenuItem", defaults, fields, "text", "icon", "tone", "sound", "label", "fontSize")
    node.handler = handlerOf(fields)
    return node
end

-- `text` and/or `icon`, `tone` (Green, Amber, Red, Wood), `size` (200 x 72), `fontSize`, and `label` for the member name
-- of its text.
function kit.button(fields)
    local size = fields.size or { 200, 72 }
    local function look(name) return NineSlice { picture = kit.picture(name), insets = 24, size = { "100%", "100%" } } end
    local name = "button" .. (fields.tone or "Green")
    local worded = fields.text or fields.label
    local iconRoom = fields.icon and 40 or 0
    return button({
        size = size, normal = look(name), selected = look(name .. "Down"), disabled = look "buttonGrey",
        fields.icon and kit.icon { icon = fields.icon, at = { worded and 38 or "50%", "50%+4" } } or false,
        worded and kit.heading {
            member = fields.label, text = fields.text, fontSize = fields.fontSize,
            at = { "50%+" .. iconRoom / 2, "50%+5" }, fit = size[1] - 32 - iconRoom,
        } or false,
    }, fields)
end

-- A button that costs gems: `text`, `tone`, `size` (372 x 88), and `price` or `label` for the member name of the price.
function kit.priceButton(fields)
    local size = fields.size or { 372, 88 }
    return kit.button(make(nil, {
        size = size,
        kit.heading { text = fields.text, fontSize = 46, at = { "50%-76", "50%+5" }, fit = size[1] - 196 },
        kit.counter { icon = "gem", text = fields.price, label = fields.label, width = 130, at = { "100%-86", "50%+4" } },
    }, fields, "text", "price", "label"))
end

-- 68 across: `icon`, `tone` (Wood, Green, Red).
function kit.roundButton(fields)
    local name = "round" .. (fields.tone or "Wood")
    return button({
        normal = kit.picture(name), selected = kit.picture(name .. "Down"),
        fields.icon and kit.icon { icon = fields.icon, at = { "50%", "50%+2" } } or false,
    }, fields)
end

-- For the top-right corner of a window.
function kit.closeButton(fields)
    return kit.roundButton(with({ icon = "close", tone = "Red", at = { "100%-18", "100%-18" } }, fields))
end

-- A sound switch: `icon`, and `ban` for the member name of the mark that shows it is off.
function kit.switch(fields)
    local mark = kit.icon { icon = "ban", member = fields.ban, at = { "50%", "50%+2" }, visible = false }
    return kit.roundButton(make(nil, { mark }, fields, "ban"))
end

----------------------------------------------------------------------------------------------------------- Timelines
-- For a screen with a `kit.shade` and a `kit.window`; `more` adds tracks and calls.

function kit.popIn(more)
    return with({
        shade = { opacity = { { 0, 0 }, { 0.18, kit.DIM } } },
        window = { scale = { { 0, 0.8 }, { 0.24, 1, "backOut" } }, opacity = { { 0, 0 }, { 0.1, 255 } } },
    }, more or {})
end

function kit.popOut(more)
    return with({
        shade = { opacity = { { 0, kit.DIM }, { 0.15, 0 } } },
        window = { scale = { { 0, 1 }, { 0.15, 0.85, "quadIn" } }, opacity = { { 0, 255 }, { 0.15, 0, "quadIn" } } },
    }, more or {})
end

-- Keys that swing from `from` to `to` and back `times` times in `length` seconds, for a looping timeline.
function kit.swing(from, to, length, times)
    local halves = 2 * (times or 1)
    local keys = { { 0, from } }
    for half = 1, halves do keys[#keys + 1] = { length * half / halves, half % 2 == 1 and to or from, "sineInOut" } end
    return keys
end

return kit
