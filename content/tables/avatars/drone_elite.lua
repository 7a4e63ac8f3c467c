file = "creatures/drone.json"
resource = "creatures/drone.atlas"
scale = 1.12
speed = 1
animates = {}
