return include "scenery" ("meadow", "near")
