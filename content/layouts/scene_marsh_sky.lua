return include "scenery" ("marsh", "sky")
