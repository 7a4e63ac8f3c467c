return include "scenery" ("wood", "far")
