file = "creatures/bramble.json"
resource = "creatures/bramble.atlas"
scale = 1
speed = 1
animates = {}
