return include "scenery" ("foundry", "sky")
