file = "creatures/barricade.json"
resource = "creatures/barricade.atlas"
scale = 1
speed = 1
animates = {}
