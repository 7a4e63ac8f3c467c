-- The tutorial's talk. It floats between the lane and the tower icons, so that what it speaks of stays in view.
local kit = include "talkKit"

local Y = 394
-- A line cannot be tapped away sooner, and the arrow says when it can.
local READING_TIME = 3

return { class = "HelpTalkLayer",
    kit.talkSprite { art = "bubbleGuide", member = "talkFrame", at = { "50%+84", Y } },
    kit.talkSprite { art = "elderGuide", member = "leftPeople", at = { "50%-304", Y + 8 } },
    kit.speech { fontSize = 36, fit = 510, at = { "50%-180", Y + 3 } },
    kit.talkSprite { art = "onward", id = "onward", at = { "50%+358", Y - 42 } },

    timelines = {
        line = { next = "wait", calls = { { 0.25, "standsWhole" } },
            talkFrame = { scale = { { 0, 0.95 }, { 0.2, 1, "backOut" } } },
            leftPeople = { scale = { { 0, 0.9 }, { 0.25, 1, "backOut" } } },
            onward = { scale = { { READING_TIME, 0 }, { READING_TIME + 0.2, 1, "backOut" } } },
        },
        wait = { loop = true, onward = { move = kit.swing({ 0, 0 }, { 7, 0 }, 0.8) } },
    },
}
