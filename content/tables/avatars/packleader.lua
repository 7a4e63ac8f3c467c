file = "creatures/hound.json"
resource = "creatures/hound.atlas"
scale = 1.5
speed = 1
skins = { "elite" }
animates = {}
