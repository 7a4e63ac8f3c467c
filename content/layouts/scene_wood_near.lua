return include "scenery" ("wood", "near")
