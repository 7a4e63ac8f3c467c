return { rig = "bullet", art = { "missiles", "particles" }, parts = { { "body", of = "glimmer" } },
         debris = "twinkle", tint = "#fff3a6", trail = "twinkle" }
