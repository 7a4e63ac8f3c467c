-- Three stars circle a dazed head.
local parts, loop = {}, { length = 0.9, loop = true }
for i = 1, 3 do
    parts[i] = { "star" .. i, of = "star" }
    loop["star" .. i] = { alpha = 1, x = wave(20, 0.9, i / 3), y = wave(5, 0.9, i / 3 + 0.25, 4), scale = wave(0.2, 0.9, i / 3 + 0.25, 1) }
end
return { art = "particles", parts = parts, clips = { loop = loop } }
