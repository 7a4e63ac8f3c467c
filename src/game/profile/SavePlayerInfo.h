#pragma once

#include "game/profile/ProfileRecords.h"

namespace lanehold {

/// The root object of the profile's files. It exists only during one save or one load.
class SavePlayerInfo : public oo::OObject, public ProfileContent {
    OO_DECLARE_CLASS(SavePlayerInfo, oo::OObject);

    /// Part of the file format: another value would turn every saved counter into nonsense.
    static constexpr int kMask = 0x2d71a4c9;
    /// Masks a plain value, and unmasks a saved one.
    static constexpr int getValue(int value) { return value ^ kMask; }

    // All masked.
    int diamondNum = kMask;
    int costDiamond = kMask;
    int diamondDropOutTime = kMask;
    int boxTime = kMask;
    int gamblingTime = kMask;
    int advertisementTime = kMask;
    int trapNextUpgradeTime = kMask;
    int trapUpgradeCooldownTime = kMask;
    int soldierUpgradeCoolTime = kMask;
    int redBtnTimes = kMask;
    int goldBtnTimes = kMask;
};

}  // namespace lanehold
