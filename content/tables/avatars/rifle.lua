file = "creatures/rifle.json"
resource = "creatures/rifle.atlas"
scale = 1
speed = 1
animates = {}
