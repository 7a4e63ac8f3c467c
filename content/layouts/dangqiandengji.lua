-- The stars held so far. The scene draws it at 0.7, with its origin 100 from the right edge and level with the foot of
-- the tower icons' row; its right end keeps a margin from the edge, as the pause button does. It stands on that line, right of the place that a sixth icon takes at the row's end: below it
-- would lie the enemy's camp when the lane is seen to its end, the drops as they rise, and the tutorial's talk.
-- While a star is to be won by a moment of play, the time left for it stands just above: below would lie the tops of the
-- buildings at the lane's end on the widest screens.
local kit = include "kit"

return { class = "CurProgress", size = { 0, 0 },
    kit.pill { size = { 76, 34 }, scale = 1.25, at = { 80, 30 } },
    kit.icon { icon = "star", at = { 56, 31 }, scale = 0.95 },
    kit.heading { member = "label", text = "0/3", fontSize = 36, at = { 100, 30 }, fit = 50 },
    Node { member = "clock", visible = false,
        kit.pill { size = { 76, 30 }, scale = 1.25, at = { 80, 70 } },
        kit.icon { icon = "clock", at = { 56, 70 }, scale = 0.9 },
        kit.heading { member = "clockLabel", text = "0:00", fontSize = 30, fit = 50, at = { 100, 70 } },
    },
}
