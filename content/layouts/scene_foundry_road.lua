return include "scenery" ("foundry", "road")
