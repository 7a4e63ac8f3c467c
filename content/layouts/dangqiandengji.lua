-- The stars held so far. The scene draws it at 0.7, with its origin 100 from the right edge and level with the foot of
-- the tower icons' row; it hangs below that, where a sixth icon at the row's end leaves it room.
local kit = include "kit"

return { class = "CurProgress", size = { 0, 0 },
    kit.pill { size = { 90, 36 }, scale = 1.25, at = { 76, -48 } },
    kit.icon { icon = "star", at = { 22, -46 }, scale = 1.25 },
    kit.heading { member = "label", text = "0/3", fontSize = 42, at = { 87, -48 } },
}
