file = "creatures/fumer.json"
resource = "creatures/fumer.atlas"
scale = 1.12
speed = 1
animates = {}
