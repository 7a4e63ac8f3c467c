-- The interface kit, with what only the battle's screens need.
local kit = with(include "kit")

function kit.battlePicture(name) return "texture/InGame.pkg/" .. name .. ".png" end

-- `art`: a picture of the battle's pack.
function kit.sprite(fields) return kit.make("Sprite", { picture = kit.battlePicture(fields.art) }, fields, "art") end

-- A price in sap along the lower edge of a slot: `label` for the member name of the number.
function kit.price(fields)
    return {
        kit.sprite { art = "slotPrice", at = { "50%", fields.y }, z = 1 },
        kit.heading { member = fields.label, text = "0", fontSize = 29, fit = 48, at = { "50%+8", fields.y }, z = 1 },
    }
end

return kit
