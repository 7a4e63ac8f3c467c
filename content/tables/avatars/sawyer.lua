file = "creatures/sawyer.json"
resource = "creatures/sawyer.atlas"
scale = 1
speed = 1
animates = {}
