file = "creatures/mender.json"
resource = "creatures/mender.atlas"
scale = 1.12
speed = 1
animates = {}
