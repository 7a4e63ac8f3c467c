-- While it operates, the door stands open and the lantern swings the alarm.
return {
    rig = "building", states = { "operating" },
    extra = {
        all = { flag = { sx = wave(0.08, 0.6, 0, 0.95) } },
        inactive = { bell = { turn = wave(6) } },
        operating = { door = { sx = wave(0.05, nil, 0, -0.45) }, bell = { turn = wave(26) }, roof = { y = wave(1.5, 0.3, 0, -1.5) } },
    },
}
