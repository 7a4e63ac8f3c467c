file = "creatures/boar.json"
resource = "creatures/boar.atlas"
scale = 1
speed = 1
skins = { "lv5" }
animates = {}
