-- What every creature's rig shares: the bones the game asks for, and the clips that are the same story for any body.
-- A rig describes its body as:
--   parents                 what each of its parts hangs on
--   poses                   hurt, tumble, down, sit, crouch, channel and cheer
--   attacks, attack         its styles of attack, each { windUp, contact, follow }, and the usual one
--   stand, walk, run        its loops
local LOOK_SHUT, LOOK_HURT, LOOK_OUT = { eyes = "shut" }, { eyes = "hurt", mouth = "hurt" }, { eyes = "out", mouth = "hurt" }
local LOOK_FIERCE = { eyes = "fierce", mouth = "open" }

local function attackClip(source, body, fail)
    local before, after = unpack(source.attack or fail("rig", "a creature needs attack = { before, after }"))
    local style = source.style or body.attack
    if type(style) == "string" then style = body.attacks[style] or fail(style, "this rig has no style %s", style) end
    local strike = math.min(0.1, before * 0.3)
    return {
        cue = before,
        pose(0, nil, { eyes = "fierce" }),
        pose(before - strike, "out", { eyes = "fierce" }, style.windUp),
        pose(before, "in", LOOK_FIERCE, style.contact),
        pose(before + after * 0.25, "out", LOOK_FIERCE, style.follow or style.contact),
        pose(before + after * 0.85, "smooth"),
        pose(before + after),
    }
end

local function knockClips(poses)
    local function bounced(lying) return merge(lying, { root = { y = -5 } }) end
    return {
        injuryMinor = {
            pose(0, nil, LOOK_HURT),
            pose(0.07, "out", LOOK_HURT, poses.hurt),
            pose(0.2, "smooth", LOOK_HURT, poses.hurt),
            pose(0.45, "backOut"),
        },
        fallMinor_down = {
            pose(0, nil, LOOK_HURT, poses.hurt),
            pose(0.2, "in", LOOK_HURT, poses.sit),
            pose(0.28, "out", LOOK_HURT, bounced(poses.sit)),
            pose(0.38, "in", LOOK_HURT, poses.sit),
        },
        fallMinor_getUp = {
            pose(0, nil, LOOK_HURT, poses.sit),
            pose(0.2, "smooth", LOOK_SHUT, poses.sit),
            pose(0.48, "smooth", poses.crouch),
            pose(0.8, "backOut"),
        },
        fallSerious_down = {
            cue = 0.1,
            pose(0, nil, LOOK_HURT, poses.hurt),
            pose(0.14, "out", LOOK_HURT, poses.tumble),
            pose(0.3, "in", LOOK_OUT, poses.down),
            pose(0.38, "out", LOOK_OUT, bounced(poses.down)),
            pose(0.47, "in", LOOK_OUT, poses.down),
        },
        fallSerious_getUp = {
            pose(0, nil, LOOK_OUT, poses.down),
            pose(0.15, "smooth", LOOK_HURT, poses.down),
            pose(0.45, "smooth", LOOK_SHUT, poses.sit),
            pose(0.7, "smooth", poses.crouch),
            pose(1, "backOut"),
        },
    }
end

local function showClips(poses)
    local channel = merge(LOOK_SHUT, { mouth = "open" }, poses.channel)
    local cheer = merge(LOOK_SHUT, { mouth = "open" }, poses.cheer)
    return {
        castStart = { pose(0), pose(0.12, "out", LOOK_SHUT, poses.crouch), pose(0.3, "backOut", channel) },
        casting = {
            length = 0.6, loop = true,
            pose(0, nil, channel),
            pose(0.3, "smooth", channel, { root = { y = -3, sx = 0.97, sy = 1.04 } }),
            pose(0.6, "smooth", channel),
        },
        castEnd = { pose(0, nil, channel), pose(0.14, "in", poses.crouch), pose(0.3, "backOut") },
        spawn = {
            pose(0, nil, LOOK_SHUT, poses.crouch, { root = { sx = 0.5, sy = 0.05, alpha = 0 } }),
            pose(0.24, "out", cheer, { root = { y = -16, sx = 0.9, sy = 1.12 } }),
            pose(0.42, "in", poses.crouch, { root = { sx = 1.1, sy = 0.9 } }),
            pose(0.6, "backOut"),
        },
        cheer = {
            pose(0),
            pose(0.15, "out", poses.crouch),
            pose(0.4, "out", cheer, { root = { y = -16 } }),
            pose(0.62, "in", poses.crouch),
            pose(0.8, "backOut"),
        },
    }
end

local creature = {}

-- How far the trunk reaches from the feet, which is what it lies on when it falls.
function creature.measure(source, parts, fail)
    if not (parts.body and parts.body.region and parts.body.pivot) then fail("rig", "a creature needs a body with a pivot") end
    local size = { top = 0, back = 0, front = 0 }
    for _, part in ipairs { parts.body, parts.head } do
        size.top = math.max(size.top, -(part.top or 0))
        size.back = math.max(size.back, -(part.left or 0))
        size.front = math.max(size.front, (part.left or 0) + (part.width or 0))
    end
    size.belly = -(parts.body.top + parts.body.height)
    return merge(size, source.size or {})
end

-- A track for x and one for y that carry a foot round: back along the ground, then forward through the air.
function creature.step(reach, lift, phase, turn)
    local function angle(progress) return 2 * math.pi * (progress + phase) end
    return {
        x = function(_, progress) return reach * math.sin(angle(progress)) end,
        y = function(_, progress) return -lift * math.max(0, math.cos(angle(progress))) end,
        turn = function(_, progress) return -turn * math.sin(angle(progress) - 0.35) end,
    }
end

function creature.build(source, size, body, fail)
    local poses = merge(body.poses)
    for name, changes in pairs(source.poses or {}) do
        poses[name] = merge(poses[name] or fail(name, "there is no pose %s", name), changes)
    end
    local blink = { { 0, true }, { body.stand.length * 0.7, "shut" }, { body.stand.length * 0.7 + 0.12, true } }
    return {
        creature = true,
        trunk = "body",
        parents = merge({
            figure = "root", body = "figure", head = "body", eyes = "head", mouth = "head", hat = "head",
            hit = "root", Head = "root", top = "root", feet = "root", bullet = "head",
        }, body.parents),
        bones = {
            { "figure", pivot = { 0, 0 } },
            { "feet", pivot = { 0, 0 } },
            { "hit", pivot = { 0, -size.top * 0.5 } },
            { "Head", pivot = { 0, -size.top * 0.75 } },
            { "top", pivot = { 0, -size.top - 14 } },
            { "bullet", pivot = { size.front, -size.top * 0.55 } },
        },
        clips = merge(knockClips(poses), showClips(poses), {
            stand = merge(body.stand, { loop = true, eyes = { show = blink } }),
            walk = merge(body.walk, { loop = true }),
            run = merge(body.run, { loop = true }),
            attack = attackClip(source, body, fail),
        }),
        sounds = { attack = "swing" },
        still = { fallSerious_down = true },
    }
end

return creature
