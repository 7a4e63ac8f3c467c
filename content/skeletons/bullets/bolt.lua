return { rig = "bullet", art = { "missiles", "particles" }, parts = { { "body", of = "rivetShot" } },
         tint = "#ffc36b" }
