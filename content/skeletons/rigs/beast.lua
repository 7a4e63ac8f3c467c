-- Four legs. Parts: body, head, jaw, tail, foreNear, foreFar, hindNear, hindFar, and weapon (carried on the back).
local creature = rig "creature"

local GAITS = {
    trot = { pace = 0.5, stride = 3, lift = 4, kick = 26, bob = 2, pitch = 1.5, phases = { 0, 0.5, 0.5, 0 } },
    gallop = { pace = 0.44, stride = 4, lift = 6, kick = 40, bob = 6, pitch = 6, phases = { 0, 0.1, 0.5, 0.6 } },
    scuttle = { pace = 0.45, stride = 4, lift = 4, kick = 10, bob = 1, pitch = 1, phases = { 0, 0.5, 0.75, 0.25 } },
}

local function legs(fore, hind)
    return { foreNear = fore, foreFar = fore * 0.7, hindNear = hind, hindFar = hind * 0.7 }
end

local ATTACKS = {
    bite = {
        windUp = merge(legs(-16, -16), { figure = { x = -7 }, body = { turn = 5, y = 4 }, head = -18, jaw = 34, tail = 20 }),
        contact = merge(legs(-45, 42), { figure = { x = 15, y = -4 }, body = -5, head = 12, jaw = -3, tail = -20 }),
        follow = merge(legs(-8, 26), { figure = { x = 14 }, body = { turn = 5, y = 1 }, head = 16, tail = -8 }),
    },
    gore = {
        windUp = merge(legs(-16, -12), { figure = { x = -8 }, body = { turn = 8, y = 3 }, head = 20, tail = 25 }),
        contact = merge(legs(-40, 36), { figure = { x = 16, turn = -7, y = -3 }, body = -4, head = -16, jaw = 14, tail = -20 }),
        follow = merge(legs(-45, 28), { figure = { x = 14, turn = -12, y = -5 }, body = -4, head = -26, jaw = 18 }),
    },
    fire = {
        windUp = merge(legs(-10, 10), { body = { turn = -4, y = 3 }, weapon = { turn = -6, sx = 1.14, sy = 0.86 } }),
        contact = { body = { turn = -4, y = -1 }, weapon = { turn = -6, sx = 0.9, sy = 1.14 }, jaw = 15 },
        follow = merge(legs(-18, 18), { figure = { x = -4 }, body = { turn = -7, y = 5 }, head = -8, weapon = { turn = -12, y = 3 } }),
    },
}

local function stride(gait, effort)
    local pace = gait.pace / effort ^ 0.7
    local clip = {
        length = pace,
        figure = { y = wave(-gait.bob / 2, gait.pitch > 3 and pace or pace / 2, 0.05, -gait.bob / 2) },
        body = { turn = wave(-gait.pitch, pace, 0.15) },
        head = wave(gait.pitch + 1.5, pace, 0.05, (effort - 1) * 15),
        jaw = wave(4, pace, 0, 5),
        tail = wave(10, pace, -0.1),
    }
    for i, leg in ipairs { "foreNear", "foreFar", "hindNear", "hindFar" } do
        clip[leg] = creature.step(gait.stride * effort, gait.lift, gait.phases[i], gait.kick * effort)
    end
    return clip
end

local function posesOf(size)
    local flat = size.belly + 1
    return {
        hurt = merge(legs(-24, -8), { figure = { x = -6 }, body = { turn = -8, sx = 0.93 }, head = -18, jaw = 22, tail = -25 }),
        tumble = merge(legs(-50, 30), { figure = { turn = -24, y = -14 }, head = -20, jaw = 28, tail = 25 }),
        down = merge(legs(-84, 84), { figure = { y = flat }, body = { turn = 3, sy = 0.94 }, head = { turn = 20, y = 5 },
                                      jaw = 6, tail = -40, weapon = 14 }),
        sit = merge(legs(-6, -70), { body = { turn = -18, y = flat * 0.45 }, head = 22, tail = 10,
                                     hindNear = { turn = -70, y = flat * 0.7 }, hindFar = { turn = -75, y = flat * 0.7 } }),
        crouch = merge(legs(-20, 20), { figure = { y = 1 }, body = { turn = 4, y = 3 }, head = 10, tail = 12 }),
        channel = merge(legs(-40, 18), { figure = { turn = -18, y = -7 }, head = -16, jaw = 24, tail = 20 }),
        cheer = merge(legs(-45, 35), { figure = { turn = -14, y = -4 }, head = -14, jaw = 26, tail = 25 }),
    }
end

return function(source, parts, fail)
    local size = creature.measure(source, parts, fail)
    local gait = GAITS[source.gait or "trot"] or fail("gait", "a beast's gait is trot, gallop or scuttle")
    gait = merge(gait, source.walk or {})
    return creature.build(source, size, {
        parents = { foreNear = "figure", foreFar = "figure", hindNear = "figure", hindFar = "figure", jaw = "head",
                    weapon = "body", bullet = parts.weapon and "weapon" or "head" },
        poses = posesOf(size),
        attacks = ATTACKS,
        attack = "bite",
        stand = {
            length = 2.4,
            body = { y = wave(0.8, 1.2), sy = wave(-0.015, 1.2, 0, 1) },
            head = wave(2.5, 2.4, -0.15),
            jaw = wave(3, 0.6, 0, 3),
            tail = wave(9, 0.8),
        },
        walk = stride(gait, 1),
        run = stride(gait, 1.25),
    }, fail)
end
