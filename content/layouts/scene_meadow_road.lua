return include "scenery" ("meadow", "road")
