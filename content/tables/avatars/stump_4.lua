file = "creatures/stump.json"
resource = "creatures/stump.atlas"
scale = 1
speed = 1
skins = { "lv4" }
animates = {}
