-- The Ember Bloom's wall of fire. Its origin is the near edge of the lane, and it burns across to the far one.
local TONGUES = { -- x, y, size; far to near
    { -36, -72, 0.8 }, { 38, -74, 0.85 }, { 2, -66, 1.1 }, { -54, -36, 0.75 }, { 56, -38, 0.7 }, { 18, -32, 0.95 }, { -18, -28, 0.85 },
    { -38, 0, 0.55 }, { 40, -2, 0.6 }, { 2, 6, 0.65 },
}

local parts, blaze = { "burn", "glow" }, { length = 1.2, loop = true, glow = { alpha = wave(0.2, 0.3, 0, 0.8) } }
for index, tongue in ipairs(TONGUES) do
    local name, phase = "tongue" .. index, random(0, 1)
    table.insert(parts, { name, of = "tongue", at = { tongue[1], tongue[2] }, size = tongue[3] })
    blaze[name] = { sy = wave(0.2, 0.4, phase, 1), sx = wave(0.1, 0.4, phase + 0.5, 1), turn = wave(6, 0.6, phase), alpha = 0.9 }
end

local function embers(clip)
    return { of = "ember", clip = clip, count = 7, at = { 0, -90 }, scatter = { 56, 30 }, angle = { -105, -75 }, reach = { 70, 110 }, life = 0.8 }
end

return { rig = "effect", parts = parts, clips = { inactive = blaze, active = blaze }, bursts = { embers "inactive", embers "active" } }
