return { rig = "bullet", art = { "missiles", "particles" }, parts = { { "body", of = "pip" } },
         debris = "clod", tint = "#ffe2a8", sounds = { hit = "splat" } }
