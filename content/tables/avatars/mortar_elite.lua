file = "creatures/mortar.json"
resource = "creatures/mortar.atlas"
scale = 1.12
speed = 1
animates = {}
