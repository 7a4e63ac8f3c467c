-- Hovers: draw it in the air above its origin. Parts: body, head, wingNear, wingFar, tail, arm (with weapon), offArm.
-- Draw the wings raised; they beat by folding towards their pivots.
local creature = rig "creature"

local ATTACKS = {
    dart = {
        windUp = { figure = { x = -8, y = -7 }, body = -18, arm = -90, offArm = -60, tail = -14 },
        contact = { figure = { x = 16, y = 5 }, body = { turn = 24, sx = 1.06, sy = 0.95 }, arm = -20, weapon = 70, offArm = 30, tail = 20 },
        follow = { figure = { x = 18, y = 7 }, body = 16, head = 6, weapon = 60, offArm = 30, tail = 10 },
    },
    cast = {
        windUp = { figure = { x = -5, y = -6 }, body = { turn = -15, scale = 1.07 }, head = -8, arm = -70, offArm = -70, tail = -18 },
        contact = { figure = { x = 6 }, body = { turn = 13, sx = 1.05, sy = 0.94 }, head = 8, arm = -30, offArm = -30, tail = 12 },
        follow = { figure = { x = -4, y = -2 }, body = -7, arm = -20, offArm = -20 },
    },
}

local function drift(length, lean, bob)
    return {
        length = length,
        figure = { y = wave(bob, 1.1) },
        body = wave(2.5, 1.1, 0.2, lean),
        head = wave(2.5, 1.1, 0, -lean / 2),
        tail = wave(7, 1.1, -0.1, lean / 2),
        arm = wave(9, 1.1, -0.15),
        offArm = wave(9, 1.1, -0.25),
    }
end

local function posesOf(size)
    return {
        hurt = { figure = { x = -8, y = -3 }, body = { turn = -24, sx = 0.92 }, head = -8, arm = -50, offArm = -50, tail = -20 },
        tumble = { figure = { y = -4 }, body = -55, arm = -70, offArm = -70, wingNear = 20, wingFar = 25 },
        down = { figure = { y = size.belly + 2 }, body = { turn = 26, sy = 0.94 }, head = 6, tail = 22,
                 wingNear = { turn = -62, sy = 0.8 }, wingFar = { turn = -70, sy = 0.8 } },
        sit = { figure = { y = size.belly }, body = { turn = -10, sy = 0.93 }, head = 14, tail = 20, wingNear = -25, wingFar = -25 },
        crouch = { figure = { y = 6 }, body = { turn = 8, sx = 1.06, sy = 0.92 }, head = 8, arm = 15, offArm = 15 },
        channel = { figure = { y = -10 }, body = { turn = -9, scale = 1.05 }, head = -10, arm = -90, offArm = -90, weapon = 80 },
        cheer = { body = -12, head = -8, arm = -110, offArm = -110, weapon = 90 },
    }
end

return function(source, parts, fail)
    local size = creature.measure(source, parts, fail)
    local frame = creature.build(source, size, {
        parents = { arm = "body", offArm = "body", weapon = "arm", bullet = parts.weapon and "weapon" or "head" },
        poses = posesOf(size),
        attacks = ATTACKS,
        attack = "dart",
        stand = drift(2.2, 0, 3),
        walk = drift(1.1, 7, 4),
        run = drift(0.8, 15, 3),
    }, fail)

    local beat = source.beat or 0.28
    local function wing(phase) return { turn = wave(-16, beat, phase, -6), sy = wave(-0.16, beat, phase, 0.86) } end
    frame.extra = {}
    for name in pairs(frame.clips) do
        if not name:find("^fall") then frame.extra[name] = { wingNear = wing(0), wingFar = wing(-0.08) } end
    end
    return frame
end
