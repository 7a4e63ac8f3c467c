file = "creatures/shell.json"
resource = "creatures/shell.atlas"
scale = 1
speed = 1
skins = { "lv1" }
animates = {}
