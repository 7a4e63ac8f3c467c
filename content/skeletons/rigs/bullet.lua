-- A bullet whose picture is the part `body`. `flight` is that part's tracks on the way, `debris` and `tint` what it
-- bursts into, and `blast` the radius of its explosion, if it has one.
local GONE = { alpha = 0 }

return function(source, parts, fail)
    local stock = {
        normal = { length = 0.5, loop = true, body = source.flight or { sy = wave(0.05, 0.25, 0, 1) } },
        hit = { length = 0.25, body = GONE },
        miss = { length = 0.25, body = { alpha = { { 0, 1 }, { 0.1, 0 } } } },
    }
    local flashes = { { of = "halo", clip = "hit", life = 0.2, tint = source.tint } }
    local bursts = {
        { of = source.debris or "streak", clip = "hit", count = 5, reach = { 16, 28 }, life = 0.25, aligned = true, tint = source.tint },
        { of = "puff", clip = "miss", count = 3, angle = { -170, -10 }, reach = { 8, 14 }, life = 0.25, size = { 0.3, 0.5 }, tint = "#e6d3ae" },
    }
    if source.trail then
        table.insert(bursts, { of = source.trail, clip = "normal", count = 4, angle = { 80, 100 }, reach = { 40, 55 }, life = 0.45, size = { 0.6, 0.2 } })
    end
    if source.blast then
        local r = source.blast
        stock.stop = { length = 0.2, loop = true, body = { scale = wave(0.18, 0.1, 0, 1.1) } }
        stock.explode = { length = 0.55, body = GONE, sounds = { { 0, r > 100 and "blast_big" or "blast" } } }
        table.insert(flashes, { of = "groundRing", clip = "explode", life = 0.35, size = { 0.3, r / 48 }, tint = "#ffe2a8" })
        table.insert(flashes, { of = "halo", clip = "explode", at = { 0, -16 }, size = { 1, r / 18 }, tint = "#ffb04a" })
        local up = { clip = "explode", at = { 0, -10 }, angle = { -175, -5 } }
        table.insert(bursts, merge(up, { of = "puff", count = 6, reach = { r * 0.5, r * 0.9 }, start = 0.08, life = 0.47, size = { r / 90, r / 50 }, tint = "#8a8084" }))
        table.insert(bursts, merge(up, { of = "fireball", count = 6, reach = { r * 0.15, r * 0.55 }, life = 0.35, size = { r / 60, r / 130 }, spin = 60 }))
        table.insert(bursts, merge(up, { of = "clod", count = 5, reach = { r * 0.8, r * 1.2 }, fall = 50, life = 0.5, size = { 1, 0.8 }, spin = 400 }))
    end
    return rig("burst")(merge(source, { stock = stock, flashes = flashes, bursts = bursts }), parts, fail)
end
