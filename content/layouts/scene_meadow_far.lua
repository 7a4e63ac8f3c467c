return include "scenery" ("meadow", "far")
