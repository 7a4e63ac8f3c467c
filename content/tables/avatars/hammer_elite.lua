file = "creatures/hammer.json"
resource = "creatures/hammer.atlas"
scale = 1.12
speed = 1
animates = {}
