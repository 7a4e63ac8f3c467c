file = "creatures/fumer.json"
resource = "creatures/fumer.atlas"
scale = 1
speed = 1
animates = {}
