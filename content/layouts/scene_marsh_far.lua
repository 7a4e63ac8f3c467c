return include "scenery" ("marsh", "far")
