return include "scenery" ("marsh", "road")
