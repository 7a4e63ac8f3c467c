file = "creatures/foreman.json"
resource = "creatures/foreman.atlas"
scale = 1
speed = 1
skins = { "elite" }
animates = {}
