file = "creatures/tinling.json"
resource = "creatures/tinling.atlas"
scale = 1
speed = 1
-- A plain Tinling comes from the foundry in one of two helmets.
randomAttachments = { { slot = "hat", attachments = { "hat", "dome" } } }
animates = {}
