return include "scenery" ("foundry", "far")
