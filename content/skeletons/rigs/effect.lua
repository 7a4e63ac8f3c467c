-- Particles for effects, bullets and buildings: each entry of `bursts` scatters copies of one picture during one clip.
local DEFAULTS = {
    clip = "show", count = 8, at = { 0, 0 }, scatter = { 0, 0 }, angle = { 0, 360 }, reach = { 30, 50 }, fall = 0,
    start = 0, stagger = 0, life = 0.4, size = { 1, 0.3 }, spin = 0,
}

local function particleTracks(burst, index, clip)
    local share = (index - random(0.2, 0.8)) / burst.count
    local angle = burst.angle[1] + (burst.angle[2] - burst.angle[1]) * share
    local reach, spin = random(unpack(burst.reach)), burst.spin * random(-1, 1)
    local fromX, fromY = burst.scatter[1] * random(-1, 1), burst.scatter[2] * random(-1, 1)
    local birth = clip.loop and clip.length * index / burst.count or burst.start + random(0, burst.stagger)

    -- A track of the particle's age, from 0 to 1.
    local function overLife(value)
        return function(time)
            local age = clip.loop and (time - birth) % clip.length or time - birth
            return value(math.max(0, math.min(1, age / burst.life)))
        end
    end
    local function flown(age) return reach * (clip.loop and age or 1 - (1 - age) ^ 2) end
    return {
        x = overLife(function(age) return fromX + math.cos(math.rad(angle)) * flown(age) end),
        y = overLife(function(age) return fromY + math.sin(math.rad(angle)) * flown(age) + burst.fall * age * age end),
        turn = overLife(function(age) return (burst.aligned and angle or 0) + spin * age end),
        scale = overLife(function(age) return burst.size[1] + (burst.size[2] - burst.size[1]) * age end),
        alpha = overLife(function(age) return math.max(0, math.min(1, age * 10, (0.92 - age) * 3)) end),
        tint = burst.tint,
    }
end

return function(source, parts, fail)
    local frame = source.upon and rig(source.upon)(source, parts, fail) or {}
    frame.copies, frame.extra = frame.copies or {}, frame.extra or {}
    for number, written in ipairs(source.bursts or {}) do
        local burst = merge(DEFAULTS, written)
        local clip = merge(frame.clips or {}, source.clips or {})[burst.clip] or fail("bursts", "no clip is called %s", burst.clip)
        frame.extra[burst.clip] = merge(frame.extra[burst.clip] or {})
        for index = 1, burst.count do
            local name = ("%s_%d_%d"):format(burst.of, number, index)
            table.insert(frame.copies, { name, of = burst.of, at = burst.at, on = burst.on or "root", alpha = 0, blend = burst.blend })
            frame.extra[burst.clip][name] = particleTracks(burst, index, clip)
        end
    end
    return frame
end
