file = "creatures/tinling.json"
resource = "creatures/tinling.atlas"
scale = 1
speed = 1
animates = {}
