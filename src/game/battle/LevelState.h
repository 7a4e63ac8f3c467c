#pragma once

namespace lanehold {

/// What the battle layer is doing. The battle clock runs only in `LS_Ready` and `LS_InGame`.
enum LevelState : int {
    LS_None = 0,         ///< No battle.
    LS_Ready = 1,        ///< The short delay after set-up.
    LS_ReadyGo = 2,      ///< The opening call plays.
    LS_InGame = 3,       ///< The battle runs.
    LS_Pause = 4,        ///< Frozen behind the pause screen, the slot machine or a talk.
    LS_WaitRescue = 5,   ///< Lost; passes on to the lose talk or the result.
    LS_GameEnd = 6,      ///< The result is shown.
    LS_EndDelay = 7,     ///< The short delay before the result.
    LS_Bomb = 8,         ///< The bomb sweep of a continue.
    LS_WaitTalk = 9,     ///< The camera pans towards a batch's talk.
    LS_EndTalk = 10,     ///< The win or lose talk is being read.
    LS_Teach = 11,       ///< The tutorial waits for the player.
    LS_HandSelect = 12,  ///< Traps and soldiers are being picked.
    LS_TeachPan = 13,    ///< The tutorial pans the camera.
};

}  // namespace lanehold
