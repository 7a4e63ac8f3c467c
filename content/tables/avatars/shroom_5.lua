file = "creatures/shroom.json"
resource = "creatures/shroom.atlas"
scale = 1
speed = 1
skins = { "lv5" }
animates = {}
