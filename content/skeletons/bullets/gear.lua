return { rig = "bullet", art = { "missiles", "particles" }, parts = { { "body", of = "blade" } },
         flight = { turn = spin(0.25) }, debris = "nut", sounds = { hit = "hit_metal" } }
