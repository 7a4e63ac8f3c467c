return include "scenery" ("wood", "sky")
