-- Two legs. Parts: body, head, legNear, legFar, arm (which holds weapon) and offArm (which holds shield).
-- Draw the arms hanging, a little forward, and the weapon upright in the hand.
local creature = rig "creature"

local GAITS = {
    bounce = { pace = 0.56, stride = 5, lift = 5, kick = 26, bob = 4, squash = 0.05, rock = 3, lean = 3, arms = 22 },
    march = { pace = 0.68, stride = 3, lift = 5, kick = 32, bob = 2, squash = 0, rock = 1.5, lean = 0, arms = 28 },
    lumber = { pace = 1, stride = 8, lift = 5, kick = 16, bob = 2.5, squash = 0.03, rock = 5, lean = 3, arms = 14 },
    roll = { pace = 0.6, stride = 0, lift = 0, kick = 0, bob = 1, squash = 0, rock = 2, lean = 6, arms = 6 },
}

local ATTACKS = {
    swing = {
        windUp = { body = { turn = -14, x = -3, sy = 1.05 }, head = -5, arm = { turn = -110, y = -9 }, weapon = 85, offArm = -25, legFar = -10 },
        contact = { figure = { x = 9 }, body = { turn = 17, y = 1, sx = 1.05, sy = 0.95 }, head = 4, arm = -42, weapon = 82,
                    offArm = 45, legNear = { turn = 28, x = -3 }, legFar = { turn = -14, x = 3 } },
        follow = { figure = { x = 10 }, body = { turn = 20, y = 2 }, head = 7, arm = -24, weapon = 76, offArm = 55,
                   legNear = { turn = 30, x = -4 }, legFar = { turn = -14, x = 3 } },
    },
    thrust = {
        windUp = { body = { turn = -12, x = -4 }, head = 6, arm = { turn = 35, x = -3 }, weapon = 55, offArm = -30 },
        contact = { figure = { x = 12 }, body = 14, head = -8, arm = { turn = -65, x = 4 }, weapon = 135, offArm = 45,
                    legNear = { turn = 32, x = -3 }, legFar = { turn = -18, x = 3 } },
    },
    slam = {
        windUp = { figure = { sx = 0.95, sy = 1.08 }, body = -14, head = -8, arm = -160, offArm = -160, weapon = 90 },
        contact = { figure = { x = 8, sx = 1.08, sy = 0.9 }, body = { turn = 24, y = 2 }, head = 6, arm = -55, offArm = -65,
                    weapon = 110, legNear = 20, legFar = -12 },
        follow = { figure = { x = 8 }, body = { turn = 21, y = 1 }, head = 10, arm = -50, offArm = -58, weapon = 105,
                   legNear = 20, legFar = -12 },
    },
    -- The weapon keeps the direction it is drawn in, so draw a gun or a bow aiming ahead.
    shoot = {
        windUp = { body = 4, head = 3, arm = -40, weapon = 36, offArm = -60, legNear = 10 },
        contact = { body = 4, head = 3, arm = -40, weapon = 36, offArm = -60, legNear = 10 },
        follow = { figure = { x = -4 }, body = -11, head = -5, arm = { turn = -46, x = -3 }, weapon = 36, offArm = -55, legFar = -16 },
    },
    bow = {
        windUp = { body = -7, head = 5, arm = -60, weapon = 62, offArm = { turn = -80, x = -6 }, legNear = 12 },
        contact = { body = -8, head = 6, arm = -60, weapon = 63, offArm = { turn = -80, x = -8 }, legNear = 12 },
        follow = { body = 5, arm = -64, weapon = 68, offArm = 40, legNear = 12 },
    },
    butt = {
        windUp = { figure = { x = -4, sx = 1.08, sy = 0.9 }, body = -16, head = -12, arm = -30, offArm = -30 },
        contact = { figure = { x = 14, y = -3, sx = 0.96, sy = 1.06 }, body = 28, head = 12, arm = 45, offArm = 55,
                    legNear = 35, legFar = 20 },
        follow = { figure = { x = 12 }, body = 20, head = 14, arm = 30, offArm = 40, legNear = 20 },
    },
}

local function stride(gait, effort)
    local reach, lift, kick, arms = gait.stride * effort, gait.lift * effort, gait.kick * effort, gait.arms * effort
    local pace = gait.pace / effort ^ 0.8
    local lean = gait.lean + (effort - 1) * 22
    return {
        length = pace,
        legNear = creature.step(reach, lift, 0, kick),
        legFar = creature.step(reach, lift, 0.5, kick),
        body = {
            y = wave(-gait.bob * effort / 2, pace / 2, 0.2, -gait.bob * effort / 3),
            turn = wave(gait.rock, pace, 0.1, lean),
            sx = wave(-gait.squash, pace / 2, 0.25, 1),
            sy = wave(gait.squash, pace / 2, 0.25, 1),
        },
        head = { turn = wave(gait.rock, pace, -0.1, -lean / 2), y = wave(-gait.bob / 5, pace / 2) },
        arm = wave(-arms / 2, pace, 0, -8),
        weapon = wave(arms / 4, pace, -0.12, 4),
        offArm = wave(arms, pace),
        shield = wave(-arms * 0.8, pace),
    }
end

local function posesOf(size)
    local limp = { arm = -50, weapon = 50, offArm = 40, head = -6 }
    return {
        hurt = { figure = { x = -5 }, body = { turn = -17, sx = 0.95, sy = 1.04 }, head = -10, arm = -30, weapon = 50, offArm = 50, legFar = -26 },
        tumble = { figure = { turn = -55, x = size.top * 0.2, y = -size.back * 0.7 - 10 }, head = 8, arm = -40, weapon = 70, offArm = -70,
                   legNear = -25, legFar = -50 },
        down = merge(limp, { figure = { turn = -88, x = size.top * 0.4, y = 5 - size.back }, arm = 25, weapon = 135, offArm = 10,
                             legNear = -12, legFar = -34 }),
        sit = merge(limp, { figure = { y = size.belly - 1 }, body = -16, head = 12, arm = -10,
                            legNear = { turn = -72, x = 5 }, legFar = { turn = -88, x = 5 } }),
        crouch = { body = { turn = 10, y = 3, sx = 1.06, sy = 0.92 }, head = 6, arm = 10, offArm = 20, legNear = 8, legFar = -8 },
        channel = { body = { turn = -6, y = -1, sy = 1.04 }, head = -8, arm = -85, weapon = 80, offArm = 115, shield = -110 },
        cheer = { body = -5, head = -8, arm = -95, weapon = 85, offArm = 130, shield = -120, legNear = 22, legFar = -22 },
    }
end

return function(source, parts, fail)
    local size = creature.measure(source, parts, fail)
    local gait = GAITS[source.gait or "bounce"] or fail("gait", "a biped's gait is bounce, march, lumber or roll")
    gait = merge(gait, source.walk or {})
    return creature.build(source, size, {
        parents = { legNear = "figure", legFar = "figure", arm = "body", offArm = "body", weapon = "arm", shield = "offArm",
                    bullet = "weapon" },
        poses = posesOf(size),
        attacks = ATTACKS,
        attack = "swing",
        stand = {
            length = 2.4,
            body = { y = wave(0.7, 1.2), sx = wave(gait.squash * 0.4, 1.2, 0, 1), sy = wave(-gait.squash * 0.5, 1.2, 0, 1),
                     turn = wave(1.2) },
            head = { turn = wave(2, 2.4, -0.15), y = wave(0.5, 1.2, -0.15) },
            arm = wave(3, 1.2, -0.15),
            offArm = wave(-4, 1.2, -0.15),
        },
        walk = stride(gait, 1),
        run = stride(gait, 1.35),
    }, fail)
end
