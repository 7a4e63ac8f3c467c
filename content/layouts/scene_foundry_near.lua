return include "scenery" ("foundry", "near")
