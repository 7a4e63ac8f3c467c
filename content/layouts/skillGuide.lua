-- The tutorial's pointer at a tower icon or at the lane. Touches pass in the box from (0, 0) to (100, 100).
local kit = include "talkKit"

local MIDDLE = { 50, 47 }
local hand, ripple = kit.tapTracks { 14, -20 }

return { class = "skillGuide",
    Node { member = "m_pflameNode", size = { 100, 100 },
        kit.spotlight { at = MIDDLE, opacity = 190 },
        kit.talkSprite { art = "buttonGlow", member = "yellowLight", at = MIDDLE },
        kit.talkSprite { member = "m_pIcon", at = MIDDLE },
        kit.talkSprite { art = "ripple", id = "ripple", at = MIDDLE, opacity = 0 },
        kit.hand { id = "hand", at = { 64, 32 }, rotation = -35 },
    },

    timelines = {
        loop = { loop = true, hand = hand, ripple = ripple, yellowLight = { opacity = kit.swing(150, 255, 1) } },
    },
}
