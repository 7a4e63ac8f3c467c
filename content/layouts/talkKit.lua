-- The interface kit, with what the talks and the tutorial's pointers share.
local kit = with(include "kit")

function kit.talkPicture(name) return "texture/talk.pkg/" .. name .. ".png" end

-- `art`: a picture of the talks' pack; without it the sprite is clear until the code gives it one.
function kit.talkSprite(fields) return kit.make("Sprite", { picture = kit.talkPicture(fields.art or "blank") }, fields, "art") end

function kit.fromCentre(points) return points < 0 and "50%" .. points or "50%+" .. points end

-- The typed text, pinned at its left edge. The code colours its letters.
function kit.speech(fields)
    return kit.text(with({ member = "talkLabel", color = "#ffffff", align = "left", anchor = { 0, 0.5 } }, fields))
end

-- Dims the whole window but for a pool of light around `at`, wherever on the window that is.
function kit.spotlight(fields) return kit.talkSprite(with({ art = "spotlight", id = "spotlight", scale = 8 }, fields)) end

-- A hand whose fingertip is its position; unturned it points up.
function kit.hand(fields) return kit.talkSprite(with({ art = "hand", anchor = { 0.36, 0.95 } }, fields)) end

-- The tracks of one tap: a hand that comes in by `reach`, and the ripple it makes.
function kit.tapTracks(reach)
    return { move = { { 0, reach }, { 0.35, { 0, 0 }, "quadIn" }, { 0.5, { 0, 0 } }, { 1, reach, "sineInOut" } } },
           { scale = { { 0.35, 0.3 }, { 0.95, 1.25, "quadOut" } }, opacity = { { 0.34, 0 }, { 0.35, 255 }, { 0.95, 0, "quadIn" } } }
end

return kit
