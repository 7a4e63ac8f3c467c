file = "creatures/regent.json"
resource = "creatures/regent.atlas"
scale = 1
speed = 1
animates = {}
