file = "creatures/grovekin.json"
resource = "creatures/grovekin.atlas"
scale = 1
speed = 1
skins = { "lv3" }
animates = {}
