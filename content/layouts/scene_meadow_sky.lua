return include "scenery" ("meadow", "sky")
