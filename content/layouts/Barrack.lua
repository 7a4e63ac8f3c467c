-- The counter that a barrack or a mine carries at its bone "ui".
local kit = include "battleKit"

return { class = "UIBarrack", size = { 0, 0 },
    kit.sprite { art = "counterSign" },
    BitmapLabel { member = "lblNum", font = "fonts/floatNum.fnt", color = kit.CREAM, fontSize = 27, fit = 62, at = { 0, 1 } },
}
