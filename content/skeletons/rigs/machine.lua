-- What the clockwork army's skeletons share. Not a rig of its own: each machine picks the pieces it needs.
local TILE = 64

local machine = {}

-- A gait whose feet cover as much ground as the unit does, at `speed` tiles a second on legs `leg` points long.
function machine.tread(speed, leg, pace, manner)
    local halfStep = speed * TILE * pace / 4
    return merge({ pace = pace, stride = halfStep / 2, kick = math.deg(math.asin(halfStep / 2 / leg)) }, manner or {})
end

-- Adds to `extra` a hard fall that leaves the parts lying as in the pose `apart`, and a rise that gathers them again.
function machine.breaking(apart, extra)
    return merge(extra, {
        fallSerious_down = { pose(0.1), pose(0.4, "out", apart) },
        fallSerious_getUp = { pose(0.15, nil, apart), pose(0.6, "smooth") },
    })
end

-- The tracks of a flash that is at its brightest at `time`.
function machine.flash(time)
    return {
        alpha = { { time - 0.02, 0 }, { time - 0.01, 1, "linear" }, { time + 0.06, 1 }, { time + 0.14, 0 } },
        scale = { { time - 0.02, 0.6 }, { time + 0.08, 1.25, "out" } },
    }
end

-- A burst of smoke that leaves a chimney at `at` all through a looping clip.
function machine.exhaust(clip, at, size)
    return { of = "smoke", clip = clip, on = "body", at = at, count = 2, angle = { -125, -100 }, reach = { 20 * size, 26 * size },
             life = 0.8, size = { 0.4 * size, size } }
end

-- The sound of each foot coming down, in a walk of this pace.
function machine.footfalls(pace) return { sounds = { { pace * 0.25, "thud" }, { pace * 0.75, "thud" } } } end

return machine
