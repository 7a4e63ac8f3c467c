return include "scenery" ("marsh", "near")
