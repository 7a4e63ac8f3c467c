-- A passing effect made of VE/particles. `lengths` gives each clip's seconds ("loop" repeats); each of `flashes` swells
-- one picture from `size[1]` to `size[2]` as it fades; `bursts` are those of the effect rig.
local FLASH = { clip = "show", start = 0, life = 0.25, size = { 0.4, 1.2 }, alpha = 1 }

return function(source, parts, fail)
    local clips = merge(source.stock or {})
    for name, length in pairs(source.lengths or {}) do clips[name] = { length = length, loop = name == "loop" } end

    local copies = {}
    for number, written in ipairs(source.flashes or {}) do
        local flash = merge(FLASH, written)
        local name, finish = flash.of .. "_flash" .. number, flash.start + flash.life
        copies[number] = { name, of = flash.of, at = flash.at, on = "root" }
        clips[flash.clip][name] = {
            scale = { { flash.start, flash.size[1] }, { finish, flash.size[2], "out" } },
            alpha = { { flash.start, 0 }, { flash.start + 0.03, flash.alpha }, { flash.start + flash.life * 0.55, flash.alpha }, { finish, 0 } },
            tint = flash.tint,
        }
    end

    local frame = rig("effect")(merge(source, { clips = merge(clips, source.clips or {}) }), parts, fail)
    for index, copy in ipairs(copies) do table.insert(frame.copies, index, copy) end
    frame.clips = clips
    return frame
end
