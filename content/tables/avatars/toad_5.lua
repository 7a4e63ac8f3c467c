file = "creatures/toad.json"
resource = "creatures/toad.atlas"
scale = 1
speed = 1
skins = { "lv5" }
animates = {}
