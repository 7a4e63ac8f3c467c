return { rig = "bullet", art = { "missiles", "particles" }, parts = { { "body", of = "arc" } },
         flight = { sx = wave(0.5, 0.125, 0, 1) }, debris = "jag" }
