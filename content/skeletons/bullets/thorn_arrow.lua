return { rig = "bullet", art = { "missiles", "particles" }, parts = { { "body", of = "thorn" } },
         tint = "#d6f5a0" }
