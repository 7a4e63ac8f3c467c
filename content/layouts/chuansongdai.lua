-- The card belt. Cards are dealt at (800, 74), inside the hollow stump, and queue from x = 200. The stump stands no
-- higher than the card it hides, since the lane's nearest units walk just above it.
local kit = include "battleKit"

local wheels = {}
for i = 1, 7 do wheels[i] = kit.sprite { art = "beltWheel", id = "wheel", at = { 70 + 100 * i - 14, 11 } } end

-- The tread repeats every 25 points and moves as fast as the cards do.
local TURN = 2.5
local tread = { { 0, { 0, 0 } } }
for step = 1, 5 do
    tread[#tread + 1] = { step * 0.5 - 0.001, { -25, 0 } }
    tread[#tread + 1] = { step * 0.5, { 0, 0 }, "step" }
end

return { class = "TransmitBelt", size = { 880, 130 },
    kit.sprite { art = "beltBed", anchor = 0, at = { 120, -20 } },
    wheels,
    kit.sprite { art = "beltTread", id = "tread", anchor = 0, at = { 152, 23 } },
    kit.sprite { art = "beltStop", anchor = { 0.5, 0 }, at = { 134, -20 } },
    kit.sprite { art = "beltStump", anchor = 0, at = { 755, -20 }, scale = { 0.9, 0.8 }, z = 1 },

    timelines = {
        chilunxunhuan = { loop = true, wheel = { rotation = { { 0, 0 }, { TURN, -360 } } }, tread = { move = tread } },
    },
}
