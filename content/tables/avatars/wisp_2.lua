file = "creatures/wisp.json"
resource = "creatures/wisp.atlas"
scale = 1
speed = 1
skins = { "lv2" }
animates = {}
