#pragma once

#include <string>
#include <vector>

#include "object/OObject.h"

/// The records that the player's profile is made of. Their field names are the keys of the saved file.
namespace lanehold {

/// One upgrade line: a kind of building, or the player's camp.
class TrapRecord : public oo::OObject {
    OO_DECLARE_CLASS(TrapRecord, oo::OObject);

    std::string trapUpgradeID;
    int level = 1;
    /// The levels that were unlocked early, with gems.
    std::vector<int> lockLevels;
};

/// One type of the player's units. Its level follows from its experience.
class MonsterTypeExpData : public oo::OObject {
    OO_DECLARE_CLASS(MonsterTypeExpData, oo::OObject);

    int typeExp = 0;
    std::string name;
    /// The levels, counted from 1, that were unlocked early.
    std::vector<int> lockLevels;
};

/// The best result of one stage at one difficulty.
class StarCollectionData : public oo::OObject {
    OO_DECLARE_CLASS(StarCollectionData, oo::OObject);

    int bigLevel = 0;
    int smallLevel = 0;
    int levelDifficulty = 0;
    int starNum = 0;
    /// The progress reached on each star condition.
    int firstStarPro = 0;
    int secondStarPro = 0;
    int thirdStarPro = 0;
    /// The items ever found there, each once.
    std::vector<std::string> collection;
};

/// A chapter, one of its stages, and a difficulty.
class BattleLevel : public oo::OObject {
    OO_DECLARE_CLASS(BattleLevel, oo::OObject);

    void set(int big, int small, int difficulty) {
        bigLevel = big;
        smallLevel = small;
        levelDifficulty = difficulty;
    }

    int bigLevel = 1;
    int smallLevel = 1;
    int levelDifficulty = 0;
};

/// An opened stage.
class PlayerLevelProgress : public oo::OObject {
    OO_DECLARE_CLASS(PlayerLevelProgress, oo::OObject);

    int smallLevel = 0;
    /// The highest difficulty that is open.
    int openDif = 0;
};

/// The opened stages of one chapter.
class PlayerGameProgress : public oo::OObject {
    OO_DECLARE_CLASS(PlayerGameProgress, oo::OObject);

    void addStage(int smallLevel, int openDif);

    PlayerLevelProgress::Array playerLevelProgress;
    int bigLevel = 0;
};

/// The kills of, and the damage to, the enemies of one career.
class HurtCarrerData : public oo::OObject {
    OO_DECLARE_CLASS(HurtCarrerData, oo::OObject);

    /// Adds to the career's record in the list, which gets one if need be.
    static void addTo(Array& records, int career, int kills, unsigned int damage);

    int carrer = 0;
    int killNum = 0;
    unsigned int hurtNum = 0;
};

/// The statistics of one difficulty.
class HurtData : public oo::OObject {
    OO_DECLARE_CLASS(HurtData, oo::OObject);

    int difficulty = 0;
    HurtCarrerData::Array hurtCarrerDatas;
};

// Archives may name the next four classes, but no profile holds them.

/// A trap built on a floor tile, with the wear it has left.
class TrapData : public oo::OObject {
    OO_DECLARE_CLASS(TrapData, oo::OObject);

    int floorIndex = 0;
    int tileIndex = 0;
    int endureRemain = 0;
};

/// A kind of trap, with its upgrade levels and the traps built of it.
class TrapKindData : public oo::OObject {
    OO_DECLARE_CLASS(TrapKindData, oo::OObject);

    std::string ID;
    int gradeLevel = 1;
    int endureLevel = 1;
    int buildLevel = 1;
    TrapData::Array traps;
};

/// How many of a floor theme the player holds.
class FloorThemeData : public oo::OObject {
    OO_DECLARE_CLASS(FloorThemeData, oo::OObject);

    std::string themeID;
    int num = 0;
};

/// How far a chapter has been played, on each difficulty.
class LevelProgress : public oo::OObject {
    OO_DECLARE_CLASS(LevelProgress, oo::OObject);

    int bigLevel = 1;
    int smallEasyLevel = 1;
    int smallNormalLevel = 0;
    int smallHardLevel = 0;
};

/// The first record whose `key` has that value, or null. A list that came from a file may have null entries.
template <class Record, class Key, class Value>
Record* findRecord(const std::vector<oo::OPointer<Record>>& records, Key Record::*key, const Value& value) {
    for (Record* record : records) {
        if (record && record->*key == value) return record;
    }
    return nullptr;
}

/// The same, but a record that is missing is appended.
template <class Record, class Key, class Value>
Record* findOrAddRecord(std::vector<oo::OPointer<Record>>& records, Key Record::*key, const Value& value) {
    if (Record* found = findRecord(records, key, value)) return found;
    Record* added = records.emplace_back(oo::makeObject<Record>());
    added->*key = value;
    return added;
}

/// The part of the profile that is saved just as it lies in memory. Copies share their records.
struct ProfileContent {
    /// Rows of the battle resource's upgrade tables, from 0.
    int battleResourceLimitLevel = 0;
    int battleResourceSpeedLevel = 0;
    /// The rows of those tables that were unlocked early.
    std::vector<int> speedLockLevels;
    std::vector<int> limitLockLevels;

    /// 1 once the tutorial of that stage of chapter 1 has run.
    int teach1 = 0;
    int teach2 = 0;
    int teach4 = 0;
    int teach5 = 0;
    int alreadyUnlock = 0;
    /// A bit for each `PermanentItem`.
    int goodsService = 0;

    /// The selection before a battle, as indices of unit types and of the trap list, and again as names.
    std::vector<int> handSelSoldierIdxs;
    std::vector<int> handTrapIdxs;
    std::vector<std::string> roadSeletedSoldier;
    std::vector<std::string> roadSeletedTraps;

    /// In the order of the trap list and of the monster index. In the live profile no entry of these two is null.
    TrapRecord::Array trapRecords;
    MonsterTypeExpData::Array monsterDatas;

    /// The level being played or last chosen. Never null in the live profile.
    oo::OPointer<BattleLevel> battleLevel;
    PlayerGameProgress::Array playerGameProgress;
    StarCollectionData::Array starCollectionDatas;
    HurtData::Array hurtDatas;
};

}  // namespace lanehold
