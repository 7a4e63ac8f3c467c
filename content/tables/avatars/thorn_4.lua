file = "creatures/thorn.json"
resource = "creatures/thorn.atlas"
scale = 1
speed = 1
skins = { "lv4" }
animates = {}
