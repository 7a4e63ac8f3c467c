file = "creatures/boar.json"
resource = "creatures/boar.atlas"
scale = 1
speed = 1
skins = { "lv3" }
animates = {}
