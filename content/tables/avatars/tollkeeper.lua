file = "creatures/bulwark.json"
resource = "creatures/bulwark.atlas"
scale = 1.3
speed = 1
skins = { "elite" }
animates = {}
