-- Stands on its origin. Everything hangs on the bone "base" unless it says otherwise.
-- `states` lists the stock clips it wants; `hit = { before, after }` times the stock "hit".
local function breathing(length, size)
    return { length = length, loop = true, base = { sx = wave(-size * 0.6, nil, 0, 1), sy = wave(size, nil, 0, 1) } }
end

local function stockClips(before, after)
    return {
        inactive = breathing(3, 0.008),
        cooldown = breathing(3, 0.008),
        active = breathing(1, 0.015),
        ready = breathing(0.8, 0.025),
        operating = breathing(0.6, 0.02),
        hit = {
            cue = before,
            pose(0),
            pose(before * 0.75, "out", { base = { sx = 1.06, sy = 0.91 } }),
            pose(before, "in", { base = { sx = 0.95, sy = 1.07 } }),
            pose(before + after, "backOut"),
        },
        -- Plays beside the others, so it has a bone of its own.
        injury = {
            partial = true,
            length = 0.3,
            shake = { x = function(time, progress) return 6 * (1 - progress) * math.sin(time * 55) end },
        },
        broken = {
            pose(0),
            pose(0.15, "out", { base = { sx = 0.97, sy = 1.04 } }),
            pose(0.6, "in", { base = { sx = 1.08, sy = 0.72, turn = -3, tint = "#8a8078" } }),
            pose(0.8, "backOut", { base = { sx = 1.05, sy = 0.78, turn = -3, tint = "#8a8078" } }),
        },
    }
end

return function(source, _, fail)
    local stock = stockClips(unpack(source.hit or { 0.3, 0.4 }))
    local clips = { inactive = stock.inactive }
    for _, name in ipairs(source.states or {}) do clips[name] = stock[name] or fail(name, "there is no stock clip %s", name) end
    return {
        trunk = "base",
        parents = { shake = "root", base = "shake", touch = "root", touch1 = "root", ui = "root" },
        bones = { { "shake", pivot = { 0, 0 } }, { "base", pivot = { 0, 0 } } },
        clips = clips,
        still = { broken = true },
    }
end
