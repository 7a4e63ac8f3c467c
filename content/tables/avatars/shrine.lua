file = "buildings/shrine.json"
resource = "buildings/shrine.atlas"
scale = 1
speed = 1
animates = {}
