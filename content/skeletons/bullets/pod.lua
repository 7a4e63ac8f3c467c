return { rig = "bullet", art = { "missiles", "particles" }, parts = { { "body", of = "burr" } },
         flight = { turn = spin(0.5) }, debris = "leaf", blast = 70 }
