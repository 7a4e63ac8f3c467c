-- Each entry becomes fonts/NAME.fnt. Glyphs are white so that labels can tint them. Lengths are points.
local DISPLAY = "/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf"
local TEXT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
local INK = 0x2b2118

local ASCII = ""
for code = 32, 126 do ASCII = ASCII .. string.char(code) end
local PROSE = ASCII .. "‘’“”–—…×é"
-- What a figure over the lane can hold: a level, a pick-up's amount, a count or a time.
local FIGURES = " +-x/:.0123456789LV"

-- `rim` is the outline's share of the size.
local function display(size, options)
    options = options or {}
    local rim = options.rim or 0.085
    return {
        face = DISPLAY, size = size, bold = size * 0.045, outline = math.max(2, size * rim), shadow = size * 0.05,
        ink = INK, characters = options.characters or PROSE, battle = options.battle, lineHeight = options.lineHeight,
    }
end

local function text(size, outline)
    return { face = TEXT, size = size, bold = size * 0.02, outline = outline, ink = INK, characters = PROSE }
end

return {
    -- For layouts.
    title = display(52),
    display = display(30),
    text = text(22, 2),
    plain = text(22, 0),

    -- Named by the code.
    Arial = { face = TEXT, scalable = true },
    cuyuan = text(24, 2),
    ["DFPHAIBAOW12-GB"] = display(30),
    huakang = display(36),
    big = display(96, { characters = ASCII }),
    -- The level on a card. It hangs from the card's top edge, so its line leaves room above the digits for the card's rim.
    detourDork = display(26, { characters = ASCII, lineHeight = 44 }),
    trapLevel = display(20, { characters = ASCII }),
    num02 = display(32, { characters = ASCII }),
    -- The figures over a fight. A heavy rim keeps a number legible where it crosses another, and keeps a pick-up's
    -- figure apart from the damage numbers under it.
    floatNum = display(26, { characters = ASCII, battle = true, rim = 0.14 }),
    num03 = display(90, { characters = FIGURES, battle = true, rim = 0.105 }),
}
