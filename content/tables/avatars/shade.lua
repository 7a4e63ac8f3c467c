file = "creatures/shade.json"
resource = "creatures/shade.atlas"
scale = 1
speed = 1
animates = {}
