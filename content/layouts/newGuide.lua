-- The tutorial's highlight. "m_pCircle" is clear: its size is where touches pass, a summon slot's at rest.
local kit = include "talkKit"

local hand, ripple = kit.tapTracks { 14, 20 }

local function tap(more)
    return with({ loop = true, m_pIcon = hand, m_pTarget = ripple, calls = { { 0, "beginCallBack" } } }, more)
end

return { class = "NewGuide",
    Node { member = "m_pParentNode",
        kit.spotlight {},
        kit.talkSprite { art = "openingSlot", member = "m_pCircle" },
        kit.talkSprite { art = "ripple", member = "m_pTarget", opacity = 0 },
        Node { id = "arm", kit.hand { member = "m_pIcon", at = { 16, 16 }, rotation = -145 } },
        -- Its notch points up at the flag, and the plate reaches back towards the start of the road, clear of the next flag.
        kit.talkSprite { art = "tipsPlate", member = "m_pTips", at = { -30, -96 }, flipX = true,
            kit.ink { text = "$guideFirstFlag", fontSize = 30, fit = 200, at = { "50%", 31 } },
        },
    },

    timelines = {
        dianjirenwu = tap {},
        -- For a flag on the map and for the briefing's start button: the briefing stays readable, with the hand beside it.
        dianjiqizi = tap {
            m_pCircle = { picture = { { 0, kit.talkPicture "openingWide" } } },
            spotlight = { scale = { { 0, 14 } }, opacity = { { 0, 150 } } },
            arm = { rotation = { { 0, 58 } }, move = { { 0, { 14, -4 } } } },
        },
    },
}
