file = "buildings/sapflow.json"
resource = "buildings/sapflow.atlas"
scale = 1
speed = 1
skins = { "lv1" }
animates = {}
