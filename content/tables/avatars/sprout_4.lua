file = "creatures/sprout.json"
resource = "creatures/sprout.atlas"
scale = 1
speed = 1
skins = { "lv4" }
animates = {}
