return { rig = "bullet", art = { "missiles", "particles" }, parts = { { "body", of = "fireStone" } },
         trail = "fireball", blast = 160 }
