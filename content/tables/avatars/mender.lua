file = "creatures/mender.json"
resource = "creatures/mender.atlas"
scale = 1
speed = 1
animates = {}
