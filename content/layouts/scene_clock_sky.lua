return include "scenery" ("clock", "sky")
