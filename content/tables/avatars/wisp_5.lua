file = "creatures/wisp.json"
resource = "creatures/wisp.atlas"
scale = 1
speed = 1
skins = { "lv5" }
animates = {}
