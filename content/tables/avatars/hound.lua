file = "creatures/hound.json"
resource = "creatures/hound.atlas"
scale = 1
speed = 1
animates = {}
