-- Compiles one source of content/skeletons (see docs/content.md) into the document that is stored as JBIN.
-- Sources use SVG's axes, y down and clockwise; the document has y up and counter-clockwise angles.
local host = ...

local SAMPLES_PER_SECOND = 30
local LONGEST_TURN = 170 -- The game turns the short way between two keys.

local EASES = {
    linear = false,
    step = "stepped",
    smooth = { 0.4, 0, 0.6, 1 },
    ["in"] = { 0.5, 0, 0.85, 0.5 },
    out = { 0.15, 0.5, 0.5, 1 },
    backIn = { 0.4, 0, 0.66, -0.56 },
    backOut = { 0.34, 1.56, 0.6, 1 },
}

-- What a track can drive, and its value at rest. Channels that rest at 0 add up in layers; the others multiply.
local NEUTRAL = { turn = 0, x = 0, y = 0, sx = 1, sy = 1, alpha = 1, r = 1, g = 1, b = 1 }
local CLIP_SETTINGS = { length = true, loop = true, cue = true, sounds = true, partial = true }

---------------------------------------------------------------------------------------------------------------- Helpers

local function failAt(place, message, ...) error(place .. ": " .. message:format(...), 0) end

-- Tables do not remember their lines, so a mistake is blamed on the first mention of the name it is about.
local function fail(name, message, ...)
    local at = host.source:find("%f[%w_]" .. tostring(name):gsub("%p", "%%%0")) or 1
    local _, breaks = host.source:sub(1, at):gsub("\n", "")
    failAt(host.file .. ":" .. breaks + 1, message, ...)
end

local function sortedKeys(set)
    local keys = {}
    for key in pairs(set) do keys[#keys + 1] = key end
    table.sort(keys)
    return keys
end

local function named(fields)
    local result = {}
    for name, value in pairs(fields) do
        if type(name) == "string" then result[name] = value end
    end
    return result
end

local function branch(tree, name, ...)
    if not name then return tree end
    tree[name] = tree[name] or {}
    return branch(tree[name], ...)
end

local function numbersOf(text)
    if type(text) ~= "string" then return text end
    local numbers = {}
    for word in text:gmatch("[^%s,]+") do numbers[#numbers + 1] = tonumber(word) end
    return numbers
end

local function rotated(x, y, degrees)
    local cos, sin = math.cos(math.rad(degrees)), math.sin(math.rad(degrees))
    return x * cos - y * sin, x * sin + y * cos
end

local function cubic(a, b, s) return 3 * (1 - s) * s * ((1 - s) * a + s * b) + s * s * s end

local function eased(curve, progress)
    if not curve then return progress end
    if curve == "stepped" then return 0 end
    local low, high = 0, 1
    for _ = 1, 14 do
        local middle = (low + high) / 2
        if cubic(curve[1], curve[3], middle) < progress then low = middle else high = middle end
    end
    return cubic(curve[2], curve[4], (low + high) / 2)
end

---------------------------------------------------------------------------------------------------- What sources can use

local function cyclesIn(length, period) return math.max(1, math.floor(length / (period or length) + 0.5)) end

function wave(size, period, phase, middle)
    return function(_, progress, length)
        return (middle or 0) + size * math.sin(2 * math.pi * (progress * cyclesIn(length, period) + (phase or 0)))
    end
end

function spin(period)
    return function(_, progress, length)
        return progress * cyclesIn(length, math.abs(period)) * (period < 0 and -360 or 360)
    end
end

function merge(...)
    local result = {}
    for _, fields in ipairs { ... } do
        for name, value in pairs(fields) do result[name] = value end
    end
    return result
end

function pose(time, ease, ...) return merge({ time, ease }, ...) end

function rig(name) return (host.readRig(name) or fail(name, "there is no rig %s", name))() end

local seed = 1
function random(low, high)
    seed = seed * 16807 % 2147483647
    return low + (high - low) * (seed % 10007) / 10006
end

----------------------------------------------------------------------------------------------------------------- Tracks
-- A track is { keys = { { time, value, curve } } }, each curve leading to its key, or { at = function, marks = times }.

local function constant(value) return { keys = { { 0, value } } } end

local function valueOf(track, time)
    if track.at then return track.at(time) end
    local keys = track.keys
    for i, key in ipairs(keys) do
        if time < key[1] then
            local from = keys[i - 1]
            if not from or from[2] == key[2] then return key[2] end
            return from[2] + (key[2] - from[2]) * eased(key[3], (time - from[1]) / (key[1] - from[1]))
        end
    end
    return keys[#keys][2]
end

local function isConstant(track)
    if track.at then return false end
    for i = 2, #track.keys do
        if track.keys[i][2] ~= track.keys[1][2] then return false end
    end
    return true
end

-- The moments that sampling must not miss.
local function addMarks(track, marks)
    for time in pairs(track.marks or {}) do marks[time] = true end
    for _, key in ipairs(track.keys or {}) do
        marks[key[1]] = true
        if key[3] == "stepped" then marks[key[1] - 0.002] = true end
    end
    return marks
end

local function combined(channel, first, second)
    if not (first and second) then return first or second end
    local function join(a, b) return NEUTRAL[channel] == 0 and a + b or a * b end
    if isConstant(first) then first, second = second, first end
    if first.keys and isConstant(second) then
        local keys = {}
        for i, key in ipairs(first.keys) do keys[i] = { key[1], join(key[2], second.keys[1][2]), key[3] } end
        return { keys = keys }
    end
    return {
        at = function(time) return join(valueOf(first, time), valueOf(second, time)) end,
        marks = addMarks(first, addMarks(second, {})),
    }
end

local function curveOf(ease)
    local curve = EASES[ease or "smooth"]
    if curve == nil then fail(ease, "there is no ease %s", tostring(ease)) end
    return curve
end

local function colourChannel(first)
    return function(colour)
        if type(colour) ~= "string" or not colour:find("^#%x%x%x%x%x%x$") then fail("tint", 'a tint is "#rrggbb"') end
        return tonumber(colour:sub(first, first + 1), 16) / 255
    end
end

-- The channels behind each word of the language, and how each reads a written value.
local function same(value) return value end
local WORDS = {
    scale = { sx = same, sy = same },
    tint = { r = colourChannel(2), g = colourChannel(4), b = colourChannel(6) },
}
for _, word in ipairs { "turn", "x", "y", "sx", "sy", "alpha", "show" } do WORDS[word] = { [word] = same } end

local function forEachChannel(written, visit)
    if type(written) == "string" or type(written) == "boolean" then written = { show = written } end
    if type(written) ~= "table" or written[1] then written = { turn = written } end
    for _, word in ipairs(sortedKeys(written)) do
        local channels = WORDS[word] or fail(word, "%s is not something a part can do", word)
        for channel, read in pairs(channels) do visit(channel, written[word], read) end
    end
end

local function readTrack(written, read, length, partName)
    if type(written) == "function" then
        return { at = function(time) return read(written(time, time / length, length)) end }
    end
    if type(written) ~= "table" then return constant(read(written)) end
    local keys = {}
    for i, key in ipairs(written) do
        if type(key) ~= "table" or type(key[1]) ~= "number" or key[2] == nil or (i > 1 and key[1] < keys[i - 1][1]) then
            fail(partName, "the keys of %s are { time, value, ease }, in order of time", partName)
        end
        keys[i] = { key[1], read(key[2]), curveOf(key[3]) }
    end
    return { keys = keys }
end

------------------------------------------------------------------------------------------------------------------ Parts

local parts, partNamed, skinNames = {}, {}, { lv1 = true }

local function addPart(part, name)
    if partNamed[name] then fail(name, "there are two parts called %s", name) end
    part.name, part.looks = name, part.looks or {}
    part.alpha = tonumber(part.alpha) or 1
    parts[#parts + 1], partNamed[name] = part, part
    return part
end

-- Groups the pictures of the sheets, whose ids are "part.variant@skin", by part. A part's first group sets it up.
local function readDrawnParts(sheets)
    local list, byName = {}, {}
    for _, sheet in ipairs(type(sheets) == "table" and sheets or { sheets }) do
        for _, picture in ipairs(host.readSheet(sheet)) do
            local name, variant, skin = picture.id:match("^([^.@]+)%.?([^@]*)@?(.*)$")
            local part = byName[name]
            if not part then
                part = merge(picture, { name = name, looks = {}, pivot = numbersOf(picture.pivot) })
                if part.pivot and #part.pivot ~= 2 then failAt(picture.place, 'a pivot is "x y"') end
                list[#list + 1], byName[name] = part, part
            end
            branch(part.looks, variant == "" and name or variant)[skin] = picture
            if skin ~= "" then skinNames[skin] = true end
        end
    end
    return list, byName
end

local function centreOf(part)
    return part.region and { part.left + part.width / 2, part.top + part.height / 2 } or { 0, 0 }
end

local function addListedPart(entry, drawn)
    if type(entry) == "string" then entry = { entry } end
    local name = entry.of or entry[1]
    local original = drawn[name] or (entry.pivot and {}) or fail(name, "nothing drawn is called %s", name)
    local part = addPart(merge(original, entry), entry[1])
    part.drawnPivot = original.pivot or centreOf(original)
    part.pivot = entry.at or entry.pivot or part.drawnPivot
    if entry.pivot then part.drawnPivot = entry.pivot end
    if part.name ~= name then
        part.looks = merge(part.looks, { [part.name] = part.looks[name] })
        part.looks[name] = nil
    end
end

local function linkParts(frame)
    for _, bone in ipairs(frame.bones or {}) do
        if not partNamed[bone[1]] then addPart(merge(bone), bone[1]) end
        partNamed[bone[1]].moves = true
    end
    addPart({ pivot = { 0, 0 } }, "root")
    for _, part in ipairs(parts) do
        local parent = part.on or (frame.parents or {})[part.name] or frame.trunk or "root"
        while not part.on and not partNamed[parent] do parent = (frame.parents or {})[parent] or "root" end
        if part.name ~= "root" then
            part.parent = partNamed[parent] or failAt(part.place or host.file .. ":1", "no part is called %s", parent)
            part.parent.moves = true
        end
        part.moves = part.moves or part.pivot or part.hit
        part.pivot = part.pivot or centreOf(part)
    end
    for _, part in ipairs(parts) do
        local ancestor = part
        for _ = 0, #parts do ancestor = ancestor and ancestor.parent end
        if ancestor then failAt(part.place or host.file .. ":1", "%s hangs on itself", part.name) end
    end
end

------------------------------------------------------------------------------------------------------------------ Clips

local function restOf(part, channel)
    if channel == "show" then return true end
    return channel == "alpha" and part.alpha or NEUTRAL[channel]
end

-- A rig's clips may name parts that this skeleton lacks; its own clips may not.
local function readTracks(written, length, isStrict)
    local tracks = {}
    local function forEachPart(fields, visit)
        for name, value in pairs(named(fields)) do
            if partNamed[name] then
                forEachChannel(value, function(...) visit(partNamed[name], ...) end)
            elseif isStrict and not CLIP_SETTINGS[name] then
                fail(name, "no part is called %s", name)
            end
        end
    end

    for index, moment in ipairs(written) do
        forEachPart(moment, function(part, channel, value, read)
            if type(value) == "table" or type(value) == "function" then fail(part.name, "a pose holds plain values") end
            local own = branch(tracks, part)
            if not own[channel] then
                own[channel] = { keys = {} }
                for i, other in ipairs(written) do
                    own[channel].keys[i] = { other[1], restOf(part, channel), curveOf(other[2]) }
                end
            end
            own[channel].keys[index][2] = read(value)
        end)
    end
    forEachPart(written, function(part, channel, value, read)
        branch(tracks, part)[channel] = readTrack(value, read, length, part.name)
    end)
    return tracks
end

local function lengthOf(name, written)
    local length = 0
    for _, moment in ipairs(written) do
        if type(moment[1]) ~= "number" or moment[1] < length then fail(name, "the poses of %s need rising times", name) end
        length = moment[1]
    end
    length = written.length or length
    if length <= 0 then fail(name, "the clip %s needs a length", name) end
    return length
end

local function addLayer(clip, written, isStrict)
    for part, channels in pairs(readTracks(written, clip.length, isStrict)) do
        local own = branch(clip.tracks, part)
        for channel, track in pairs(channels) do
            own[channel] = channel == "show" and track or combined(channel, own[channel], track)
        end
    end
    for _, sound in ipairs(written.sounds or {}) do table.insert(clip.sounds, sound) end
end

-- Follow-through: the part trails behind whatever its ancestors do, then swings a little past.
local function swayOf(part, clip)
    local centre = centreOf(part)
    local weights = { turn = 1, x = centre[2] < part.pivot[2] and 2 or -2, y = centre[1] < part.pivot[1] and -3 or 3 }
    local function drive(time)
        time = clip.loop and time % clip.length or math.max(time, 0)
        local sum, ancestor = 0, part.parent
        while ancestor do
            local own = clip.tracks[ancestor] or {}
            for _, channel in ipairs { "turn", "x", "y" } do
                if own[channel] then sum = sum + weights[channel] * valueOf(own[channel], time) end
            end
            ancestor = ancestor.parent
        end
        return sum
    end
    return {
        at = function(time)
            local lag = drive(time - 0.08) - drive(time) + 0.5 * (drive(time - 0.12) - drive(time - 0.22))
            local settled = clip.loop and 1 or math.min(1, (clip.length - time) / 0.12)
            return 32 * math.tanh(lag * part.sway / 32) * settled
        end,
    }
end

local function readClips(source, frame)
    local written = merge(frame.clips or {}, source.clips or {})
    local extra, sounds = source.extra or {}, merge(frame.sounds or {}, source.sounds or {})
    for name in pairs(merge(extra, source.sounds or {})) do
        if name ~= "all" and not written[name] then fail(name, "no clip is called %s", name) end
    end

    local clips = {}
    for _, name in ipairs(sortedKeys(written)) do
        local own = written[name]
        if own then
            local clip = { name = name, length = lengthOf(name, own), tracks = {}, sounds = {} }
            clip.loop, clip.cue, clip.partial = own.loop, own.cue, own.partial
            addLayer(clip, own, (source.clips or {})[name])
            addLayer(clip, (frame.extra or {})[name] or {})
            addLayer(clip, extra[name] or {}, true)
            if sounds[name] then table.insert(clip.sounds, { math.max(0, (clip.cue or 0) - 0.06), sounds[name] }) end
            if not clip.partial then
                addLayer(clip, not (frame.still or {})[name] and extra.all or {}, true)
                local sways = {}
                for _, part in ipairs(parts) do sways[part] = part.sway and swayOf(part, merge(clip)) end
                local swayed = {}
                for part, sway in pairs(sways) do
                    local channels = clip.tracks[part] or {}
                    swayed[part] = merge(channels, { turn = combined("turn", channels.turn, sway) })
                end
                clip.tracks = merge(clip.tracks, swayed)
            end
            clips[#clips + 1] = clip
        end
    end
    return clips
end

----------------------------------------------------------------------------------------------------------- The document

local function hexColour(values)
    local function byte(value) return math.floor(math.max(0, math.min(1, value)) * 255 + 0.5) end
    return ("%02x%02x%02x%02x"):format(byte(values[1]), byte(values[2]), byte(values[3]), byte(values[4]))
end

local TIMELINES = {
    rotate = { of = "bones", tolerance = 0.7, "turn", frame = function(v) return { angle = -v[1] } end },
    translate = { of = "bones", tolerance = 0.2, "x", "y", frame = function(v) return { x = v[1], y = -v[2] } end },
    scale = { of = "bones", tolerance = 0.005, "sx", "sy", frame = function(v) return { x = v[1], y = v[2] } end },
    color = { of = "slots", tolerance = 0.02, "r", "g", "b", "alpha", frame = function(v) return { color = hexColour(v) } end },
}

local function valuesAt(tracks, time)
    local values = {}
    for i, track in ipairs(tracks) do values[i] = valueOf(track, time) end
    return values
end

-- The keys that all the tracks have in common, if the timeline can use those as they are.
local function sharedKeys(tracks)
    local shared
    for _, track in ipairs(tracks) do
        if track.at then return nil end
        if not isConstant(track) then
            shared = shared or track.keys
            if #shared ~= #track.keys then return nil end
            for i, key in ipairs(track.keys) do
                if key[1] ~= shared[i][1] or key[3] ~= shared[i][3] then return nil end
                if i > 1 and #tracks == 1 and math.abs(key[2] - shared[i - 1][2]) > LONGEST_TURN then return nil end
            end
        end
    end
    return shared or { { 0 } }
end

-- Keys between which straight lines stay within the tolerance of the tracks.
local function sampledKeys(tracks, length, tolerance)
    local marks, samples = { [length] = true }, {}
    local steps = math.ceil(length * SAMPLES_PER_SECOND)
    for step = 0, steps - 1 do marks[step / steps * length] = true end
    for _, track in ipairs(tracks) do addMarks(track, marks) end
    for _, time in ipairs(sortedKeys(marks)) do
        local isApart = #samples == 0 or time - samples[#samples][1] > 0.0005
        if time >= 0 and time <= length and isApart then samples[#samples + 1] = { time, valuesAt(tracks, time) } end
    end

    local function isStraight(first, last)
        local from, to = samples[first], samples[last]
        for i = first + 1, last - 1 do
            local progress = (samples[i][1] - from[1]) / (to[1] - from[1])
            for c, value in ipairs(samples[i][2]) do
                local span = to[2][c] - from[2][c]
                if math.abs(from[2][c] + span * progress - value) > tolerance then return false end
                if #tracks == 1 and math.abs(span) > LONGEST_TURN then return false end
            end
        end
        return true
    end
    local keys, first = { samples[1] }, 1
    for last = 2, #samples do
        if last == #samples or not isStraight(first, last + 1) then keys[#keys + 1], first = samples[last], last end
    end
    return keys
end

local function framesOf(timeline, tracks, length)
    local keys = sharedKeys(tracks) or sampledKeys(tracks, length, timeline.tolerance)
    local frames = {}
    -- The game leaves a part alone until its first key.
    if keys[1][1] > 0 then frames[1] = merge(timeline.frame(valuesAt(tracks, 0)), { time = 0 }) end
    for i, key in ipairs(keys) do
        if key[1] > length + 0.001 then fail("length", "a key at %g lies past the end of its clip", key[1]) end
        local curve = keys[i + 1] and keys[i + 1][3] or nil
        local frame = timeline.frame(valuesAt(tracks, key[1]))
        frames[#frames + 1], frame.time, frame.curve = frame, key[1], curve
    end
    return frames
end

-- Colour passes down to whatever hangs on a part; the bones do that for everything else.
local function inheritsFrom(part, timeline) return timeline.of == "slots" and part.parent end

local function drives(clip, part, timeline)
    local own, parent = clip.tracks[part], inheritsFrom(part, timeline)
    for _, channel in ipairs(timeline) do
        if own and own[channel] then return true end
    end
    return parent and drives(clip, parent, timeline)
end

local function tracksOf(clip, part, timeline)
    local own, parent = clip.tracks[part], inheritsFrom(part, timeline)
    local tracks = parent and tracksOf(clip, parent, timeline) or {}
    for i, channel in ipairs(timeline) do
        local track, rest = own and own[channel], restOf(part, channel)
        if not track and (rest ~= NEUTRAL[channel] or not tracks[i]) then track = constant(rest) end
        tracks[i] = combined(channel, track, tracks[i])
    end
    return tracks
end

local function lookOf(part, shown)
    if shown and not part.looks[shown] then shown = part.name end
    return part.looks[shown] and shown or false
end

local function attachmentFrames(clip, part)
    local track = (clip.tracks[part] or {}).show or constant(true)
    if track.at then fail(part.name, "show takes keys, not a function") end
    local frames = track.keys[1][1] > 0 and { { time = 0, name = lookOf(part, true) } } or {}
    for _, key in ipairs(track.keys) do
        local name = lookOf(part, key[2])
        if #frames == 0 or frames[#frames].name ~= name then frames[#frames + 1] = { time = key[1], name = name } end
    end
    return frames
end

-- Nothing resets the pose between clips, so a clip keys whatever any clip drives. Partial clips play beside the others
-- and keep out of this.
local function keyEverywhere(clips, animations, group, part, kind, isDrivenBy, framesIn)
    local isNeeded = false
    for _, clip in ipairs(clips) do isNeeded = isNeeded or (not clip.partial and isDrivenBy(clip)) end
    for _, clip in ipairs(clips) do
        if (isNeeded and not clip.partial) or (clip.partial and isDrivenBy(clip)) then
            branch(animations, clip.name, group, part.name)[kind] = framesIn(clip)
            part.moves = part.moves or group == "bones"
        end
    end
end

local function hasPictures(part)
    for _, bySkin in pairs(part.looks) do
        for _, picture in pairs(bySkin) do
            if picture.region then return true end
        end
    end
    return false
end

local function writeAnimations(clips, document)
    local animations = document.animations
    for _, part in ipairs(parts) do
        for kind, timeline in pairs(TIMELINES) do
            if timeline.of == "bones" or hasPictures(part) then
                keyEverywhere(clips, animations, timeline.of, part, kind,
                    function(clip) return drives(clip, part, timeline) end,
                    function(clip) return framesOf(timeline, tracksOf(clip, part, timeline), clip.length) end)
            end
        end
        if hasPictures(part) then
            keyEverywhere(clips, animations, "slots", part, "attachment",
                function(clip) return (clip.tracks[part] or {}).show ~= nil end,
                function(clip) return attachmentFrames(clip, part) end)
        end
    end

    for _, clip in ipairs(clips) do
        -- A clip lasts until its last key, so a bone that carries nothing keeps the time.
        branch(animations, clip.name, "bones", "clock").rotate = { { time = clip.length, angle = 0 } }
        table.sort(clip.sounds, function(a, b) return a[1] < b[1] end)
        for i, sound in ipairs(clip.sounds) do
            branch(animations, clip.name, "events")[i] = { time = sound[1], name = "sound:" .. sound[2] }
            document.events["sound:" .. sound[2]] = {}
        end
    end
end

local function carrierOf(part) return part.moves and part or part.parent end

local function writeBones(document)
    local written = {}
    local function write(part)
        if written[part] then return end
        written[part] = true
        local bone = { name = part.name }
        if part.parent then
            write(part.parent)
            bone.parent = part.parent.name
            bone.x, bone.y = part.pivot[1] - part.parent.pivot[1], part.parent.pivot[2] - part.pivot[2]
        end
        bone.rotation = part.aim and -part.aim
        table.insert(document.bones, bone)
    end
    for _, part in ipairs(parts) do
        if part.moves then write(part) end
    end
    table.insert(document.bones, { name = "clock", parent = "root" })
end

local function regionAttachment(part, picture)
    local from, size, turn = part.drawnPivot or part.pivot, part.size or 1, part.turn or 0
    local centre, origin = centreOf(picture), carrierOf(part).pivot
    local x, y = rotated((centre[1] - from[1]) * size, (centre[2] - from[2]) * size, turn)
    return {
        name = picture.region, width = picture.width, height = picture.height,
        x = part.pivot[1] + x - origin[1], y = origin[2] - part.pivot[2] - y,
        rotation = -turn, scaleX = tonumber(size), scaleY = tonumber(size),
    }
end

local function boxAttachment(part)
    local box = numbersOf(part.hit)
    if #box ~= 4 then failAt(part.place or host.file .. ":1", 'a hit box is "x y width height"') end
    local left, top = box[1] - part.pivot[1], part.pivot[2] - box[2]
    local right, bottom = left + box[3], top - box[4]
    return { type = "boundingbox", vertices = { left, bottom, right, bottom, right, top, left, top } }
end

-- A numbered skin ("lv3") keeps what the one before it wears, unless it has its own picture.
local function pictureIn(bySkin, skin)
    local family, number = skin:match("^(.-)(%d+)$")
    for earlier = tonumber(number) or -1, 0, -1 do
        if bySkin[family .. earlier] then return bySkin[family .. earlier] end
    end
    return bySkin[skin] or bySkin[""]
end

local function writeSlots(document, skins, regions)
    local function wear(skin, part, look, picture)
        if not (picture and picture.region) then return end
        branch(document.skins, skin, part.name)[look] = regionAttachment(part, picture)
        regions[picture.region] = true
    end
    for _, part in ipairs(parts) do
        local slot = { name = part.name, bone = carrierOf(part).name, attachment = part.hit and part.name }
        if part.hit then branch(document.skins, "default", part.name)[part.name] = boxAttachment(part) end
        for look, bySkin in pairs(part.hit and {} or part.looks) do
            -- The game falls back on the default skin, so that cannot hold what another skin takes off.
            local isTakenOff = false
            for _, picture in pairs(bySkin) do isTakenOff = isTakenOff or not picture.region end
            if not isTakenOff then wear("default", part, look, pictureIn(bySkin, "lv1")) end
            for _, skin in ipairs(skins) do
                local picture = pictureIn(bySkin, skin)
                if isTakenOff or picture ~= pictureIn(bySkin, "lv1") then wear(skin, part, look, picture) end
            end
            if look == part.name then slot.attachment = look end
        end
        slot.color = hexColour(valuesAt(tracksOf({ tracks = {} }, part, TIMELINES.color), 0))
        slot.additive = part.blend == "add" and 1 or 0
        if part.hit or hasPictures(part) then table.insert(document.slots, slot) end
    end
end

local function listSkins(source, document)
    for _, skin in ipairs(source.skins or {}) do skinNames[skin] = true end
    for _, skin in ipairs(sortedKeys(skinNames)) do
        local family, number = skin:match("^(.-)(%d+)$")
        for earlier = 1, tonumber(number) or 0 do skinNames[family .. earlier] = true end
    end
    for skin in pairs(skinNames) do document.skins[skin] = {} end
    return sortedKeys(skinNames)
end

------------------------------------------------------------------------------------------------------------------ Poses
-- Reads the finished document by the game's rules, so that a preview shows what the game will.

local function frameValue(frames, time, read, otherwise)
    if not frames then return otherwise end
    local keys = {}
    for i, frame in ipairs(frames) do keys[i] = { frame.time, read(frame), i > 1 and frames[i - 1].curve } end
    return valueOf({ keys = keys }, time)
end

local function field(name) return function(frame) return frame[name] end end
local function alphaOf(frame) return tonumber(frame.color:sub(7), 16) / 255 end

local function poseBones(document, animation, time)
    local world = {}
    for _, bone in ipairs(document.bones) do
        local own = (animation.bones or {})[bone.name] or {}
        local parent = world[bone.parent] or { x = 0, y = 0, angle = 0, sx = 1, sy = 1 }
        local x, y = rotated(((bone.x or 0) + frameValue(own.translate, time, field "x", 0)) * parent.sx,
            ((bone.y or 0) + frameValue(own.translate, time, field "y", 0)) * parent.sy, parent.angle)
        world[bone.name] = {
            x = parent.x + x, y = parent.y + y,
            angle = parent.angle + (bone.rotation or 0) + frameValue(own.rotate, time, field "angle", 0),
            sx = parent.sx * frameValue(own.scale, time, field "x", 1),
            sy = parent.sy * frameValue(own.scale, time, field "y", 1),
        }
    end
    return world
end

local function poseOf(document, pictures, skin, clip, time)
    local animation = clip == "" and {} or document.animations[clip] or error("no clip is called " .. clip, 0)
    local worn = document.skins[skin == "" and "lv1" or skin] or error("no skin is called " .. skin, 0)
    local world, shown = poseBones(document, animation, time), {}
    for _, slot in ipairs(document.slots) do
        local own, look = (animation.slots or {})[slot.name] or {}, slot.attachment
        for _, frame in ipairs(own.attachment or {}) do
            if frame.time <= time then look = frame.name end
        end
        local attachment = (worn[slot.name] or {})[look] or (document.skins.default[slot.name] or {})[look]
        local bone = world[slot.bone]
        if attachment and attachment.name and math.abs(bone.sx * bone.sy) > 1e-4 then
            local centre = centreOf(pictures[attachment.name])
            shown[#shown + 1] = {
                region = attachment.name,
                additive = slot.additive == 1,
                alpha = frameValue(own.color, time, alphaOf, alphaOf(slot)),
                transform = ("translate(%g %g)rotate(%g)scale(%g %g)translate(%g %g)rotate(%g)scale(%g)translate(%g %g)")
                    :format(bone.x, -bone.y, -bone.angle, bone.sx, bone.sy, attachment.x, -attachment.y,
                        -attachment.rotation, attachment.scaleX, -centre[1], -centre[2]),
            }
        end
    end
    return shown
end

---------------------------------------------------------------------------------------------------------------- Compile

local source = host.chunk()
if type(source) ~= "table" then fail("return", "expected a table to be returned") end

local drawnParts, drawn = readDrawnParts(source.art or host.name)
if source.parts then
    for _, entry in ipairs(source.parts) do addListedPart(entry, drawn) end
else
    for _, part in ipairs(drawnParts) do addPart(merge(part), part.name) end
end
local frame = source.rig and rig(source.rig)(source, partNamed, fail) or {}
for _, copies in ipairs { source.copies or {}, frame.copies or {} } do
    for _, entry in ipairs(copies) do addListedPart(entry, drawn) end
end
linkParts(frame)

local clips = readClips(source, frame)
local document = { bones = {}, slots = {}, skins = { default = {} }, events = {}, animations = {} }
local skins, regions, pictures = listSkins(source, document), {}, {}
writeAnimations(clips, document)
writeBones(document)
writeSlots(document, skins, regions)
for _, part in ipairs(drawnParts) do
    for _, bySkin in pairs(part.looks) do
        for _, picture in pairs(bySkin) do pictures[picture.region or ""] = picture end
    end
end

return {
    document = document,
    regions = sortedKeys(regions),
    skins = skins,
    clips = clips,
    creature = frame.creature,
    pose = function(...) return poseOf(document, pictures, ...) end,
}
