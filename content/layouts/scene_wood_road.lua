return include "scenery" ("wood", "road")
