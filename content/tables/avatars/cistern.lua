file = "buildings/cistern.json"
resource = "buildings/cistern.atlas"
scale = 1
speed = 1
skins = { "lv1" }
animates = {}
