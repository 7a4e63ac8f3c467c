return { rig = "bullet", art = { "missiles", "particles" }, parts = { { "body", of = "bomb" } },
         trail = "puff", blast = 77 }
