-- The camp comes first and the build ring takes the next three. Nine entries at most: a tenth would sort second.
traps = {
    { trap = "camp" },
    { trap = "slinger" },
    { trap = "thumper" },
    { trap = "sapwell" },
    { trap = "flame" },
    { trap = "stakes" },
    { trap = "hive" },
    { trap = "lodge" },
    { trap = "totem" },
}
