file = "creatures/bulwark.json"
resource = "creatures/bulwark.atlas"
scale = 1
speed = 1
animates = {}
