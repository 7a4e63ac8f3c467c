file = "creatures/mortar.json"
resource = "creatures/mortar.atlas"
scale = 1
speed = 1
animates = {}
