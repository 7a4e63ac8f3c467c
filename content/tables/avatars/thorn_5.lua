file = "creatures/thorn.json"
resource = "creatures/thorn.atlas"
scale = 1
speed = 1
skins = { "lv5" }
animates = {}
