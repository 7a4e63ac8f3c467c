file = "creatures/acorn.json"
resource = "creatures/acorn.atlas"
scale = 1
speed = 1
animates = {}
